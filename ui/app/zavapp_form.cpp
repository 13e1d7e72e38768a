/*
 * Builds the descriptor window and implements the AppFormView interface. Through this interface
 * the build and upload commands read the title and the control-copy option, and drive the trace,
 * the upload button and the connection line. Each button press builds a fresh AppFormEnv from the
 * context and passes it, with this window as view, to BuildWebAppCommand, BuildAppCommand or
 * UploadWebAppCommand. The window opens short. The trace box lies below that height and the help
 * panel is given the tall size, so growTall enlarges the window before either is shown. Changing
 * tabs resets the page: the upload controls are hidden, the help is closed, and the trace is
 * cleared and hidden.
 */
#include "app/zavapp_form.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextCursor>

#include "app_context.h"
#include "shell/shell_pictures.h"
#include "text.h"
#include "twips.h"

namespace zav::ui {

namespace {

// Sizes are in twips and converted by px. The trace box starts at kZavAppHeight + 100 = 5935,
// below the opening height, so only the tall height of 10500 brings it into view.
constexpr int kZavAppWidth = 10200;
constexpr int kZavAppHeight = 5835;
constexpr int kZavAppTallHeight = 10500;
// The help panel: placed by its button, as wide as the window leaves room for beside it.
constexpr int kHelpLeft = 3400, kHelpWidth = 6600, kHelpHeight = 4200;

// A model text with CR LF lines as the text of a box.
QString boxText(std::string_view text) {
  // The boxes get LF-only line ends, while the model text itself keeps CR LF.
  QString s = qs(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

// The picture beside the title: a house outline above a phone.
QPixmap titlePicture(QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates are fractions of the size, so the drawing scales with the px(900) square it is
  // made for.
  const qreal w = size.width(), h = size.height();
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(230, 230, 230));
  QPolygonF house;
  house << QPointF(w * 0.1, h * 0.5) << QPointF(w * 0.5, h * 0.1) << QPointF(w * 0.9, h * 0.5)
        << QPointF(w * 0.8, h * 0.5) << QPointF(w * 0.8, h * 0.9) << QPointF(w * 0.2, h * 0.9)
        << QPointF(w * 0.2, h * 0.5);
  p.drawPolygon(house);
  p.setBrush(QColor(120, 170, 220));
  p.drawRoundedRect(QRectF(w * 0.4, h * 0.5, w * 0.2, h * 0.35), 2, 2);
  return pm;
}

}  // namespace

ZAVapp_Form::ZAVapp_Form(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("ZAVapp_Form"));
  setWindowTitle(QStringLiteral("KELVARO App"));
  setModal(true);
  setFixedSize(px(kZavAppWidth), px(kZavAppHeight));

  auto* frame3 = new QGroupBox(this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  frame3->setGeometry(px(240), px(120), px(5400), px(1200));
  auto* label1 = new QLabel(QStringLiteral("Titel (z. B. Mein Haus)"), frame3);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(px(1200), px(200), px(4000), px(300));
  text1_ = new QLineEdit(frame3);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(px(1200), px(560), px(4000), px(400));
  // The title is loaded before textChanged is connected, so filling the box does not mark the
  // project modified.
  text1_->setText(qs(ctx_.model().inputs.installationTitle));
  // The title is saved with the project: every change of it is a change of the project.
  connect(text1_, &QLineEdit::textChanged, this, [this](const QString& t) {
    Model& m = ctx_.model();
    const std::string title = fromQs(t);
    // A text equal to the stored title leaves modified untouched, so only real edits count.
    if (m.inputs.installationTitle == title) return;
    m.inputs.installationTitle = title;
    m.project.modified = 1;
  });
  auto* image2 = new QLabel(frame3);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setGeometry(px(120), px(200), px(900), px(900));
  image2->setPixmap(titlePicture(QSize(px(900), px(900))));

  auto* text4 = new QPlainTextEdit(this);
  text4->setObjectName(QStringLiteral("Text4"));
  text4->setReadOnly(true);
  text4->setGeometry(px(5760), px(200), px(4200), px(1700));
  text4->setPlainText(boxText(AppPropertiesNote()));

  tabStrip1_ = new QTabBar(this);
  tabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  tabStrip1_->addTab(QStringLiteral("KELVARO Web-App"));
  tabStrip1_->addTab(QStringLiteral("KELVARO App für iOS"));
  tabStrip1_->setGeometry(px(240), px(1700), px(5400), px(420));

  // The web-app tab page.
  frame1_ = new QGroupBox(QStringLiteral("KELVARO Web-App"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(px(240), px(2160), px(9720), px(2800));
  command3_ = new QPushButton(QStringLiteral("Web-App erstellen"), frame1_);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setToolTip(QStringLiteral("XML-Datei für die KELVARO Web-App erstellen"));
  command3_->setGeometry(px(240), px(400), px(3000), px(500));
  connect(command3_, &QPushButton::clicked, this, &ZAVapp_Form::buildWebApp);
  check1_ = new QCheckBox(QStringLiteral("XML-Datei zur Kontrolle abspeichern"), frame1_);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(240), px(1000), px(4000), px(400));
  command4_ = new QPushButton(QStringLiteral("Web-App zum Master hochladen"), frame1_);
  command4_->setObjectName(QStringLiteral("Command4"));
  command4_->setToolTip(QStringLiteral("Web-App zum KELVARO Master hochladen"));
  command4_->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
  command4_->setGeometry(px(4800), px(1000), px(3400), px(500));
  connect(command4_, &QPushButton::clicked, this, &ZAVapp_Form::upload);
  label3_ = new QLabel(frame1_);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setTextFormat(Qt::PlainText);
  label3_->setGeometry(px(4800), px(1600), px(4600), px(300));
  label3_->setText(qs(AppFormTargetLine(ctx_.masterLink)));

  // The iOS tab page.
  frame2_ = new QGroupBox(QStringLiteral("KELVARO App für iOS"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  // Both tab pages share one rectangle; tabChanged shows one page and hides the other.
  frame2_->setGeometry(frame1_->geometry());
  command1_ = new QPushButton(QStringLiteral("App für iOS erstellen"), frame2_);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setToolTip(QStringLiteral("XML-Datei für die KELVARO App für iOS erstellen"));
  command1_->setGeometry(px(240), px(400), px(3000), px(500));
  connect(command1_, &QPushButton::clicked, this, &ZAVapp_Form::buildApp);

  for (int i = 0; i < 2; ++i) {
    // Help button 0 goes on the iOS page and button 1 on the web-app page. The same index picks
    // the text in AppFormHelpText and the button under which showHelp places the panel.
    auto* b = new QPushButton(i == 0 ? frame2_ : frame1_);
    b->setObjectName(QStringLiteral("Command14_%1").arg(i));
    b->setIcon(QIcon(drawHelpSign(32)));
    b->setIconSize(QSize(24, 24));
    b->setGeometry(px(kHelpLeft), px(400), px(500), px(500));
    connect(b, &QPushButton::clicked, this, [this, i] { showHelp(i); });
    command14_[i] = b;
  }

  // The help panel.
  frame6_ = new QGroupBox(QStringLiteral("Information"), this);
  frame6_->setObjectName(QStringLiteral("Frame6"));
  // The panel is only sized here; showHelp moves it each time it opens. The text leaves 120 twips
  // on each side, and the close button ends at 6600 - 1520 + 1400 = 6480, which is 120 twips from
  // the right edge.
  frame6_->resize(px(kHelpWidth), px(kHelpHeight));
  text3_ = new QPlainTextEdit(frame6_);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setReadOnly(true);
  text3_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text3_->setGeometry(px(120), px(300), px(kHelpWidth - 240), px(3200));
  auto* command15 = new QPushButton(QStringLiteral("Schliessen"), frame6_);
  command15->setObjectName(QStringLiteral("Command15"));
  command15->setGeometry(px(kHelpWidth - 1520), px(3600), px(1400), px(450));
  // This close button hides only the panel, not the window.
  connect(command15, &QPushButton::clicked, frame6_, &QWidget::hide);

  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setReadOnly(true);
  text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setGeometry(px(240), px(kZavAppHeight + 100), px(9720), px(4000));

  textVerbind_ = new QLineEdit(this);
  textVerbind_->setObjectName(QStringLiteral("TextVerbind"));
  textVerbind_->setReadOnly(true);
  textVerbind_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
  textVerbind_->resize(px(4200), px(360));
  // The line stays hidden until showConnectionLine places it over the upload button and shows it.
  textVerbind_->hide();

  auto* command2 = new QPushButton(QStringLiteral("&Schliessen"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  command2->setGeometry(px(8400), px(5040), px(1560), px(450));
  connect(command2, &QPushButton::clicked, this, &QDialog::accept);

  connect(tabStrip1_, &QTabBar::currentChanged, this, &ZAVapp_Form::tabChanged);

  // The opening state: the web-app tab, no upload, no help, an empty trace.
  frame1_->show();
  frame2_->hide();
  frame6_->hide();
  // The window is still short here, so this only records that the trace is wanted; the box comes
  // into sight once growTall enlarges the window.
  setTraceShown(true);
  // The upload button and target line stay hidden until a command calls setUploadVisible(true)
  // through the view interface.
  setUploadVisible(false);
}

AppFormEnv ZAVapp_Form::env() {
  // A new bundle is built for each command from the context's model, services, dialogs, id source,
  // XML buffer, descriptor path and standard directory. It also carries the file
  // WebAppDescriptorname in the home directory and this window as view.
  return AppFormEnv{ctx_.model(),
                    ctx_.services(),
                    ctx_.fileDialogs(),
                    ctx_.guidSource(),
                    ctx_.transfer.buffers.xmlText,
                    ctx_.descriptorFilePath,
                    ctx_.settings().standardDir,
                    fromQs(QDir::homePath() + QStringLiteral("/WebAppDescriptorname")),
                    *this};
}

std::string ZAVapp_Form::title() const { return fromQs(text1_->text()); }
bool ZAVapp_Form::saveControlCopy() const { return check1_->isChecked(); }

void ZAVapp_Form::setTrace(std::string_view text) {
  // trace_ keeps the text as given, CR LF included, for trace(); only the box gets the converted
  // copy.
  trace_ = std::string(text);
  text2_->setPlainText(boxText(trace_));
}

void ZAVapp_Form::appendTrace(std::string_view text) {
  trace_ += text;
  // Only the new piece is converted and inserted at the end, so the earlier text in the box stays
  // in place.
  QTextCursor end(text2_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(boxText(text));
}

// The maximum is read at call time, so the scroll reaches the text already added.
void ZAVapp_Form::traceToEnd() { text2_->verticalScrollBar()->setValue(text2_->verticalScrollBar()->maximum()); }

void ZAVapp_Form::showTrace() {
  growTall();
  setTraceShown(true);
}

void ZAVapp_Form::growTall() {
  // Only the height changes. Calling setTraceShown again makes a trace that was wanted visible now
  // that the height matches.
  setFixedSize(px(kZavAppWidth), px(kZavAppTallHeight));
  setTraceShown(traceShown_);
}

// The trace box lies below the opening height: shown or not, it shows only once the window is tall.
void ZAVapp_Form::setTraceShown(bool on) {
  traceShown_ = on;
  // The height is compared with the exact tall size, in the same device pixels that setFixedSize
  // used.
  text2_->setVisible(on && height() == px(kZavAppTallHeight));
}

void ZAVapp_Form::setUploadVisible(bool on) {
  command4_->setVisible(on);
  label3_->setVisible(on);
}

void ZAVapp_Form::showConnectionLine(std::string_view text) {
  textVerbind_->setText(qs(text));
  // command4_'s position is relative to frame1_, so frame1_'s offset is added, then 300 twips are
  // taken off up and left. Here that gives about x = 4800 + 240 - 300 = 4740 and y = 1000 + 2160 -
  // 300 = 2860 twips.
  textVerbind_->move(command4_->x() + frame1_->x() - px(300), command4_->y() + frame1_->y() - px(300));
  textVerbind_->show();
  textVerbind_->raise();
}

void ZAVapp_Form::hideConnectionLine() { textVerbind_->hide(); }

void ZAVapp_Form::tabChanged(int index) {
  setUploadVisible(false);
  frame6_->hide();
  // The trace is both hidden and emptied, so one tab's output does not appear on the other; it
  // comes back only through showTrace.
  setTraceShown(false);
  setTrace("");
  frame1_->setVisible(index == 0);
  frame2_->setVisible(index == 1);
}

void ZAVapp_Form::showHelp(int index) {
  growTall();
  text3_->setPlainText(boxText(AppFormHelpText(index)));
  const QPushButton* b = command14_[index];
  // The button's position is within its tab page, but the panel is a child of the window. The same
  // numbers are therefore used as window coordinates: kHelpLeft across and 400 + 600 = 1000 twips
  // down.
  frame6_->move(b->x(), b->y() + px(600));
  frame6_->setTitle(QStringLiteral("Information"));
  frame6_->show();
  frame6_->raise();
}

void ZAVapp_Form::buildWebApp() {
  AppFormEnv e = env();
  BuildWebAppCommand(e);
}

void ZAVapp_Form::buildApp() {
  AppFormEnv e = env();
  BuildAppCommand(e);
}

void ZAVapp_Form::upload() {
  // One request at a time: the buttons that start work stay disabled while the master is asked.
  command1_->setEnabled(false);
  command3_->setEnabled(false);
  command4_->setEnabled(false);
  AppFormEnv e = env();
  MasterSession session = ctx_.masterSession();
  UploadWebAppCommand(e, session);
  // UploadWebAppCommand has returned by now, so the buttons are enabled again.
  command1_->setEnabled(true);
  command3_->setEnabled(true);
  command4_->setEnabled(true);
}

}  // namespace zav::ui
