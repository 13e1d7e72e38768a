// Radio receivers and senders: the receiver setup, the sender window's working copy, the checks and questions
// of its OK, the reading of the master's radio log, and a whole receive against master-sim.
#include <gtest/gtest.h>

#include "core/master_test_support.h"
#include "inputs/radio/radio_learn.h"
#include "inputs/radio/radio_receivers.h"
#include "inputs/radio/radio_sender.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

namespace {

// Fixture: each test gets a fresh model reset by NewProject, and the destructor checks that every
// box a test queued with expectBox was actually shown. A test that expects a box the code never
// raises therefore fails at teardown.
struct Radio : ::testing::Test {
  Radio() : m(makeModel()) { NewProject(*m); }
  ~Radio() override { fake.verifyAllShown(); }
  // Gives slot s the sender id on receiver r.
  void assign(int s, const std::string& id, std::int16_t r) {
    m->inputs.slotRadioId[static_cast<std::size_t>(s)] = id;
    m->inputs.slotRadioReceiver[static_cast<std::size_t>(s)] = r;
  }
  // Fails the test if OpenRadioSender refuses the slot. It still returns a default session so that
  // the test can run on.
  RadioSenderSession open(int slot) {
    auto st = OpenRadioSender(*m, slot);
    EXPECT_TRUE(st.has_value());
    return st.value_or(RadioSenderSession{});
  }
  std::unique_ptr<Model> m;
  FakeUi fake;
};

}  // namespace

TEST_F(Radio, ReceiverSetupStoresOnlyChangesAndAsksBeforeDroppingThem) {
  m->inputs.radioReceiverLocation[1] = ansi("Küche");
  m->inputs.radioReceiverActive[1] = 1;
  // Receiver 255 still gets a caption, with an empty location and the inactive suffix.
  EXPECT_EQ(RadioReceiverCaption(*m, 1), ansi("Air 1: Küche - AKTIVIERT"));
  EXPECT_EQ(RadioReceiverCaption(*m, 2), "Air 2:  - NICHT AKTIVIERT");
  EXPECT_EQ(RadioReceiverCaption(*m, 255), "Air 255:  - NICHT AKTIVIERT");

  RadioReceiverSetup st = OpenRadioReceiverSetup(*m);
  EXPECT_EQ(st.location[1], ansi("Küche"));
  // An unchanged working copy stores nothing and reports false. Cancelling it asks no question, so
  // no box is queued.
  EXPECT_FALSE(StoreRadioReceiverSetup(*m, st));
  EXPECT_TRUE(CancelRadioReceiverSetup(fake, st));
  EXPECT_EQ(m->project.modified, 0);

  st.active[2] = 1;
  st.location[2] = "Flur";
  st.changed = true;
  // Once the copy is marked changed, cancelling asks first. Answering No keeps the window open,
  // beeps once and has the second button (index 1) as default.
  fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::No);
  EXPECT_FALSE(CancelRadioReceiverSetup(fake, st));
  EXPECT_EQ(fake.beeps, 1);
  EXPECT_EQ(fake.shown.back().defaultButton, 1);
  // Set beforehand to show that a store with changes clears the hidden radio hint back to 0.
  m->inputs.radioHintHidden = 1;
  EXPECT_TRUE(StoreRadioReceiverSetup(*m, st));
  EXPECT_EQ(m->inputs.radioReceiverActive[2], 1);
  EXPECT_EQ(m->inputs.radioReceiverLocation[2], "Flur");
  EXPECT_EQ(m->project.modified, 1);
  EXPECT_EQ(m->inputs.radioHintHidden, 0);
}

TEST_F(Radio, OpeningCountsSendersMapsNoReceiverToZeroAndPollsTheActiveOnes) {
  assign(5, "00000001", 3);
  assign(6, "00000002", 3);
  assign(7, "00000003", 12);
  // A receiver number outside the counted range is skipped, so sendersPerReceiver gets no entry
  // for it.
  m->inputs.slotRadioReceiver[8] = 300;  // unsound: not counted
  m->inputs.radioReceiverActive[3] = 1;
  m->inputs.radioReceiverActive[6] = 1;
  m->inputs.slotRadioKey[20] = "K";
  m->inputs.slotLuxThreshold[20] = 40;
  RadioSenderSession st = open(20);
  // Slot 20 has no receiver. The session remembers that as openingReceiver, but the working copy
  // starts on receiver 0.
  EXPECT_EQ(st.openingReceiver, kNoRadioReceiver);
  EXPECT_EQ(st.working.receiver, 0);
  EXPECT_EQ(st.working.key, "K");
  EXPECT_EQ(st.working.luxThreshold, 40);
  EXPECT_EQ(st.sendersPerReceiver[3], 2);
  EXPECT_EQ(st.sendersPerReceiver[12], 1);
  // One poll flag per receiver 0 to 7, set only for the active receivers 3 and 6.
  EXPECT_EQ(st.poll, (AirModuleFlags{0, 0, 0, 1, 0, 0, 1, 0}));
  // Slots outside the slot table, above or below it, give no session.
  EXPECT_FALSE(OpenRadioSender(*m, 4096).has_value());
  EXPECT_FALSE(OpenRadioSender(*m, -1).has_value());

  m->inputs.slotRadioKey[6] = "Tor";
  m->inputs.radioReceiverLocation[3] = "Garage";
  // Each slot on receiver 3 is numbered from 1, followed by its id, two spaces and its key. Slot 5
  // has no key, so its line ends after the spaces.
  EXPECT_EQ(ReceiverAssignmentsText(*m, 3),
            ansi("Sender-IDs, die diesem Empfänger bereits zugewiesen sind:\r\n\r\nAir 3: Garage - AKTIVIERT\r\n"
                 "1: 00000001  \r\n2: 00000002  Tor\r\n"));
}

TEST_F(Radio, OkRefusesEmptyShortAndMalformedIds) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Es muss eine ID definiert werden"},
      {"1A2B3C4", "Die ID muss 8 Zeichen lang sein"},
      {"1A2B3C4G", "Die ID ist nicht korrekt (falsches Zahlenformat)"},
      {"1a2b3c4d", "Die ID ist nicht korrekt (falsches Zahlenformat)"},
      {"1A2B3C4D9", "Die ID muss 8 Zeichen lang sein"},
  };
  // Each case uses a fresh session. The store must show exactly that message and refuse. Lowercase
  // hex is refused like a non-hex digit.
  for (const auto& [id, message] : cases) {
    RadioSenderSession st = open(20);
    st.working.id = id;
    fake.expectBox(message);
    EXPECT_FALSE(StoreRadioAssignment(*m, fake, st)) << id;
  }
  // A valid id without a receiver is refused with its own message, and nothing reaches the slot.
  RadioSenderSession st = open(20);
  st.working.id = "1A2B3C4D";
  st.working.receiver = kNoRadioReceiver;
  fake.expectBox(ansi("Es muss ein Empfänger definiert werden"));
  EXPECT_FALSE(StoreRadioAssignment(*m, fake, st));
  EXPECT_EQ(m->inputs.slotRadioId[20], "");
}

TEST_F(Radio, OkMovesAnExistingIdAfterTheQuestionAndWritesTheRecord) {
  assign(9, "1A2B3C4D", 4);
  m->inputs.slotRadioLayout[20] = 3;
  RadioSenderSession st = open(20);  // no receiver yet: opens on receiver 0
  st.working.id = "1A2B3C4D";
  st.working.key = "Fenster";
  // The question names the receiver holding the id (4) and the new one (0), which comes from the
  // working copy opened on a slot without a receiver.
  fake.expectBox(ansi("Diese ID existiert zur Zeit im Empfänger 4. Soll diese auf den neuen Empfänger 0 verschoben "
                      "werden?"),
                 MsgResult::Yes);
  EXPECT_TRUE(StoreRadioAssignment(*m, fake, st));
  EXPECT_EQ(fake.shown.back().title, "Warnung");
  // After Yes the id leaves slot 9 entirely: its id is emptied and its receiver set to none.
  EXPECT_EQ(m->inputs.slotRadioId[9], "");
  EXPECT_EQ(m->inputs.slotRadioReceiver[9], kNoRadioReceiver);
  // The whole working copy is written to slot 20. The layout set before opening comes back
  // unchanged.
  EXPECT_EQ(ReadSlotRadioRecord(*m, 20), st.working);
  EXPECT_EQ(m->inputs.slotRadioReceiver[20], 0);
  EXPECT_EQ(m->inputs.slotRadioLayout[20], 3);  // carried unchanged

  // No to the move question leaves both slots as they are.
  assign(30, "CAFE0001", 2);
  RadioSenderSession other = open(31);
  other.working.id = "CAFE0001";
  other.working.receiver = 5;
  // Only part of the question text is given here. Answering No refuses the store, and neither slot
  // changes.
  fake.expectBox("verschoben werden?", MsgResult::No);
  EXPECT_FALSE(StoreRadioAssignment(*m, fake, other));
  EXPECT_EQ(m->inputs.slotRadioId[30], "CAFE0001");
  EXPECT_EQ(m->inputs.slotRadioId[31], "");
}

TEST_F(Radio, ChangingAStoredIdAsksFirst) {
  assign(20, "AAAAAAAA", 1);
  RadioSenderSession st = open(20);
  st.working.id = "BBBBBBBB";
  fake.expectBox(ansi("Wenn Sie diese ID ändern, müssen Sie auch den entsprechenden Sender ersetzen. Soll diese ID "
                      "geändert werden?"),
                 MsgResult::No);
  // Replacing a stored id needs confirmation. No keeps the old id; Yes on a second store writes
  // the new one.
  EXPECT_FALSE(StoreRadioAssignment(*m, fake, st));
  EXPECT_EQ(m->inputs.slotRadioId[20], "AAAAAAAA");
  fake.expectBox("Soll diese ID", MsgResult::Yes);
  EXPECT_TRUE(StoreRadioAssignment(*m, fake, st));
  EXPECT_EQ(m->inputs.slotRadioId[20], "BBBBBBBB");
}

TEST_F(Radio, AFullReceiverTakesNoFurtherSenderButKeepsItsOwn) {
  // Fills receiver 2 to its limit. The ids run "00001000" (s = 0) to "00001031" (s = 31), each 8
  // characters long.
  for (int s = 0; s < kMaxSendersPerReceiver; ++s) assign(100 + s, "0000" + std::to_string(1000 + s), 2);
  assign(50, "ABCDEF01", 1);
  // A slot of the full receiver keeps its ID and receiver without any question.
  RadioSenderSession own = open(100);
  own.working.key = "neu";
  // No box is queued, so storing a slot already on the full receiver must raise no question at
  // all.
  EXPECT_TRUE(StoreRadioAssignment(*m, fake, own));
  EXPECT_EQ(m->inputs.slotRadioKey[100], "neu");

  // Moving another slot there is refused before any move question: slot 50 keeps its ID, the copy is emptied.
  RadioSenderSession st = open(20);
  st.working.id = "ABCDEF01";
  st.working.receiver = 2;
  st.working.layout = 4;
  // Adding a further sender to the full receiver is refused before the move question for slot 50
  // is asked.
  fake.expectBox(ansi("Es können maximal 32 Sender-IDs zu einem Empfänger zugewiesen werden"));
  EXPECT_FALSE(StoreRadioAssignment(*m, fake, st));
  // The refusal resets the working copy to an empty record, and slot 20 stays without a receiver.
  EXPECT_EQ(st.working, SlotRadioRecord{});
  EXPECT_EQ(m->inputs.slotRadioId[50], "ABCDEF01");
  EXPECT_EQ(m->inputs.slotRadioReceiver[20], kNoRadioReceiver);
}

TEST_F(Radio, TwilightSliderStoresTheStepAndShowsLuxByDeviceType) {
  // Each case gives a device type, a slider step and the lux to show. The expected values imply
  // factor 2 for type 118 (100 to 200) and factor 8 for types 89 and 103 (255 to 2040). Type 1
  // shows no lux.
  const std::tuple<std::int16_t, int, std::optional<int>> cases[] = {
      {118, 100, 200}, {89, 100, 800}, {103, 255, 2040}, {1, 77, std::nullopt}};
  for (const auto& [type, value, shown] : cases) {
    m->inputs.slotDeviceType[33] = type;
    EXPECT_EQ(SetTwilightThreshold(*m, 33, value), shown) << type;
    // The step is stored whether or not a lux value is shown.
    EXPECT_EQ(m->inputs.slotLuxThreshold[33], value);
  }
  EXPECT_EQ(SetTwilightThreshold(*m, 4096, 5), std::nullopt);
}

TEST(RadioLog, ReadsTheFirstEntryOfEachReceiverModule) {
  // Module 0 has two entries, of which only the first counts. Module 3 is all uppercase, module 5
  // has an empty log, an entry follows module 5's closing tag, and module 6's entry is shorter
  // than the ID column.
  const std::string reply =
      "HTTP/1.1 200 OK\r\n\r\n<u:moduleList>\r\n"
      "<u:module class=\"masterAirModule\" index=\"0\">\r\n<u:log>\r\n"
      "<u:logEntry>ERP1 RORG F6 DATA 30 ID:0185A3F2 87 %</u:logEntry>\r\n"
      "<u:logEntry>ERP1 RORG F6 DATA 30 ID:FFFFFFFF 11 %</u:logEntry>\r\n</u:log>\r\n</u:module>\r\n"
      "<U:MODULE CLASS=\"masterAirModule\" INDEX=\"3\">\r\n<U:LOG>\r\n"
      "<U:LOGENTRY>erp1 rorg f6 data 30 id:00AB12CD 05 %</U:LOGENTRY>\r\n</U:LOG>\r\n</U:MODULE>\r\n"
      "<u:module class=\"masterAirModule\" index=\"5\">\r\n<u:log />\r\n</u:module>\r\n"
      "<u:logEntry>ERP1 RORG F6 DATA 30 ID:DEADBEEF 50 %</u:logEntry>\r\n"  // after the module of 5: not its own
      "<u:module class=\"masterAirModule\" index=\"6\">\r\n<u:log>\r\n<u:logEntry>kurz</u:logEntry>\r\n"
      "</u:log>\r\n</u:module>\r\n</u:moduleList>\r\n";
  HeardSenders rows;
  // A stale row for a module absent from the reply is reset to id "" and quality "0".
  rows[1].id = "stale";
  EXPECT_TRUE(ReadAirModuleLog(reply, rows));
  EXPECT_EQ(rows[0].id, "0185A3F2");
  EXPECT_EQ(rows[0].quality, "87");
  EXPECT_EQ(rows[3].id, "00AB12CD");
  EXPECT_EQ(rows[3].quality, "05");
  EXPECT_EQ(rows[1].id, "");
  EXPECT_EQ(rows[1].quality, "0");
  EXPECT_EQ(rows[5].id, "");
  // The loose entry after module 5 is not taken for it. Module 6's short entry leaves both columns
  // empty, so its id cannot be taken over.
  EXPECT_EQ(rows[6].id, "");  // an entry shorter than the ID column
  EXPECT_EQ(rows[6].quality, "");
  EXPECT_TRUE(CanTakeOverHeardId(rows[0]));
  EXPECT_FALSE(CanTakeOverHeardId(rows[6]));
  // A reply without any masterAirModule module reads as failed.
  EXPECT_FALSE(ReadAirModuleLog("<u:module index=\"0\"><u:log /></u:module>", rows));

  const std::pair<const char*, std::optional<int>> qualities[] = {
      {"0", 0}, {"87", 87}, {" 7", 7}, {"05", 5}, {"", std::nullopt}, {"x1", std::nullopt}, {"-1", std::nullopt}};
  for (const auto& [text, bar] : qualities) EXPECT_EQ(ReceptionQualityBar(text), bar) << text;
}

TEST(RadioLearning, HearsASenderOnTwoReceiversAndEndsTheLog) {
  mastersim::Options o;
  o.airTelegrams = {{0, "0185A3F2", 87, 2}, {3, "0185A3F2", 40, 2}, {5, "11111111", 99, 1}};
  SimRunner master(o);
  SimSession s(master.port());
  RadioLearn learn;
  // Receivers 0 and 3 are polled. Receiver 5 has a telegram but is left out, so its row stays
  // empty.
  learn.poll = {1, 0, 0, 1, 0, 0, 0, 0};  // receiver 5 is not polled
  // The start must replace an earlier trace, not append to it.
  learn.trace = "alt";
  ASSERT_TRUE(StartRadioLearn(s.session, learn));
  EXPECT_EQ(learn.trace.find("alt"), std::string::npos);
  EXPECT_NE(learn.trace.find("<perform task=\"singleEventLog\" />"), std::string::npos);
  EXPECT_NE(learn.trace.find("\r\n1***************************************************\r\n"), std::string::npos);

  // The first cycle hears nothing yet but counts one elapsed cycle and writes a numbered trace
  // line.
  EXPECT_EQ(RunRadioLearnCycle(s.session, learn), LearnCycle::Done);  // the first poll hears nothing
  EXPECT_FALSE(learn.heard);
  EXPECT_FALSE(learn.ended);
  EXPECT_EQ(learn.elapsed, 1);
  EXPECT_NE(learn.trace.find("2***************************************************1\r\n"), std::string::npos);

  // The second cycle hears the sender on receivers 0 and 3, each with its own quality, and ends
  // the log.
  EXPECT_EQ(RunRadioLearnCycle(s.session, learn), LearnCycle::Done);
  EXPECT_TRUE(learn.heard);
  EXPECT_TRUE(learn.ended);
  EXPECT_EQ(learn.rows[0].id, "0185A3F2");
  EXPECT_EQ(learn.rows[0].bar, 87);
  EXPECT_EQ(learn.rows[3].bar, 40);
  EXPECT_EQ(learn.rows[5].id, "");

  // Finishing closes the trace with the star line and switches logging off on polled module 3.
  FinishRadioLearn(s.session, learn);
  const std::string tail = "\r\n***************************************************\r\n";
  EXPECT_EQ(learn.trace.substr(learn.trace.size() - tail.size()), tail);
  EXPECT_EQ(master.sim().stateValue("masterAirModule", 3, "logging"), "off");
  // Only answered requests count, giving setState to start, one getState per cycle and setState to
  // stop. The last request carries finishEventLog.
  std::vector<std::string> answered;  // the actions of the requests past the login
  for (const auto& r : master.sim().requests())
    if (r.outcome == "ok") answered.push_back(r.action);
  EXPECT_EQ(answered, (std::vector<std::string>{"setState", "getState", "getState", "setState"}));
  EXPECT_NE(master.sim().requests().back().body.find("finishEventLog"), std::string::npos);
}

TEST(RadioLearning, WithoutActiveReceiversTheRequestsCarryAnEmptyListAndHearNothing) {
  SimRunner master;
  SimSession s(master.port());
  RadioLearn learn;
  // The default learn polls no receiver, so its request sends an empty module list and hears
  // nothing.
  ASSERT_TRUE(StartRadioLearn(s.session, learn));
  EXPECT_EQ(RunRadioLearnCycle(s.session, learn), LearnCycle::Done);
  EXPECT_FALSE(learn.heard);
  EXPECT_NE(master.sim().requests().back().body.find("<u:moduleList>\r\n</u:moduleList>"), std::string::npos);
}

TEST(RadioLearning, AnUnreachableMasterOrABadQualityEndsTheReceive) {
  SimRunner master;
  {
    SimSession off(master.port());
    // Nothing listens on port 1, so any error box is allowed. The start fails, and a cycle reports
    // CommFailed.
    off.link.port = 1;  // nobody listens there
    off.fakes.ui.allowAnyBox();
    RadioLearn learn;
    EXPECT_FALSE(StartRadioLearn(off.session, learn));
    EXPECT_EQ(RunRadioLearnCycle(off.session, learn), LearnCycle::CommFailed);
  }
  // A four-character ID leaves the quality column empty, so the cycle reports a bad reply and the
  // error text is set.
  master.sim().addAirTelegram({4, "1234", 50, 1});  // a short ID leaves the quality column empty
  SimSession s(master.port());
  RadioLearn learn;
  learn.poll[4] = 1;
  ASSERT_TRUE(StartRadioLearn(s.session, learn));
  EXPECT_EQ(RunRadioLearnCycle(s.session, learn), LearnCycle::BadReply);
  EXPECT_EQ(RadioLearnErrorText(), "Fehler in Enocean_Definition Command5");
}
