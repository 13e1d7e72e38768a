#pragma once
// File dialogs answered from a script: each save dialog takes the next answer (nothing = cancelled), the
// open dialog gives `openAnswer`. A save dialog nobody scripted fails the test.
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "shell/file_commands.h"

namespace zav::test {

struct ScriptedFileDialogs : FileDialogs {
  std::deque<std::optional<std::string>> saveAnswers;
  OpenChoice openAnswer;
  std::vector<std::string> proposed;  // the name each save dialog proposed
  int opens = 0;

  std::optional<std::string> saveAs(const std::string&, const std::string&, const std::string& name) override {
    proposed.push_back(name);
    if (saveAnswers.empty()) {
      ADD_FAILURE() << "save dialog not expected";
      return std::nullopt;
    }
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
  }
  OpenChoice open(const std::string&, const std::string&) override {
    ++opens;
    return openAnswer;
  }
};

}  // namespace zav::test
