#pragma once
// Program: owns every window, the results record (Form5), the platform services and the
// folders. Each window reaches the others through it (p.Form1.Text3, p.Form5.msa).
//
// How the domain folders (app, input, engine, casefile, preview, documents, caseinfo,
// affidavit, analysis, help) reach each other:
//
//              qtshell/            shows the windows; sees everything
//                 |
//            app/program.h         the one header that includes every window's header
//              ^     ^
//              |     |  .cpp files include program.h and reach any window through
//   input/ engine/ casefile/ ...   Program's typed members (p.Form1.Text3), never by name
//      |          |
//   forms/ common/ platform/       below every domain folder; they include no domain header
//   richtext/                      beside the core: Qt, for the shell only
//
// - A domain header includes forms/, common/, platform/, its own folder, and at most the
//   header of another folder's plain value type that it holds (main_screen.h holds the
//   case-file browser); it names Program by a forward declaration, never by program.h.
// - Behaviour that crosses folders lives in .cpp files, through Program; the domain folders
//   may call each other freely there, so they link as one group.
// - No domain folder includes richtext/ or qtshell/, and none links Qt: the include roots
//   and the link check of the top-level CMakeLists.txt refuse it.

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "analysis/split_window.h"
#include "app/case_view.h"
#include "app/config_window.h"
#include "app/results_window.h"
#include "app/start_window.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/lawyer_list.h"
#include "desktop/side_programs.h"
#include "desktop/word_processor_chooser.h"
#include "documents/document_list.h"
#include "forms/forms.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "platform/services.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"

namespace brm {

class Program {
 public:
  explicit Program(platform::Services services);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Services svc;
  forms::Desktop desktop;

  // The program folder and the user data folder, each with a trailing "/".
  std::string ap, userp;

  // The maker's and the product's web sites (scheme and host, no trailing slash); every
  // online help page is one of them followed by a path. Start-up reads them from the
  // program folder's brmsites.txt when it is there.
  std::string siteaddress = "https://www.brindlemark.example";
  std::string productsiteaddress = "https://2009.brindlemark.example";

  // A message box with the program's title when none is given.
  platform::Answer msgbox(const std::string& prompt,
                          platform::Buttons buttons = platform::Buttons::OK,
                          const std::string& title = "", int defaultButton = 0);

  // Every document the program makes: the menus and keys start them from here.
  DocumentList documents;

  brm::Form5 Form5;
  brm::Form1 Form1;
  // Started through one call each; they read the program's folders.
  brm::SidePrograms sidePrograms;
  brm::Form11 Form11;
  brm::Form7 Form7;
  brm::Form16 Form16;
  brm::WordProcessorChooser WordProcessorChooser;
  brm::Form14 Form14;
  brm::Form17 Form17;
  brm::Form2 Form2;
  brm::Form8 Form8;
  brm::Form13 Form13;
  brm::Form19 Form19;
  brm::Form9 Form9;
  brm::Finance Finance{*this};
  brm::Form4 Form4{*this};
  brm::Form10 Form10{*this};
  brm::Form18 Form18{*this};
  brm::Form15 Form15{*this};
  brm::Form12 Form12{*this};
  brm::Form6 Form6{*this};

  // The case as the engine sees it, bound to the windows above once they stand.
  CaseView caseView;
};

}  // namespace brm
