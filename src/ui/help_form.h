#pragma once
#include "toolkit/window.h"

namespace kelvara {

// The one-page help: a plain window that shows one help picture and hides when
// the picture is clicked.
class HelpForm : public tk::Window {
  public:
    HelpForm();
    void Form_Load();
    void Form_Unload() {}

  private:
    void picHelp_Click();
};

HelpForm& helpForm();

}  // namespace kelvara
