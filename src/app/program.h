#pragma once
// Program: owns every window, the results record (Form5), the platform services and the
// folders. Each window reaches the others through it (p.Form1.Text3, p.Form5.msa).
//
// How the domain folders (app, input, casefile, preview, documents, caseinfo, affidavit,
// analysis, help) reach each other:
//
//              qtshell/            shows the windows; sees everything
//                 |
//            app/program.h         names every window; includes none of their headers
//              ^     ^
//              |     |  .cpp files include program.h and the headers of the windows they
//   input/ casefile/ ...           use, and reach them through Program's typed members
//      |          |                (p.Form1.Text3), never by name
//   engine/ desktop/               the calculation on its case view, the side programs
//   forms/ common/ platform/       below every domain folder; they include no domain header
//   richtext/                      beside the core: Qt, for the shell only
//
// - A domain header includes forms/, common/, platform/, its own folder, and at most the
//   header of another folder's plain value type that it holds (main_screen.h holds the
//   case-file browser); it names Program by a forward declaration, never by program.h.
// - Behaviour that crosses folders lives in .cpp files, through Program; the domain folders
//   may call each other freely there, so they link as one group.
// - The engine sees no window: it calculates on the case view (Program::caseView) that
//   app/case_view.cpp binds to the windows.
// - No domain folder includes richtext/ or qtshell/, and none links Qt: the include roots
//   and the link checks of the top-level CMakeLists.txt refuse it.

#include <memory>
#include <string>
#include <vector>

#include "app/case_view.h"
#include "desktop/side_programs.h"
#include "documents/document_list.h"
#include "forms/forms.h"
#include "platform/services.h"

namespace brm {

struct Finance;
struct Form1;
struct Form2;
struct Form4;
struct Form5;
struct Form6;
struct Form7;
struct Form8;
struct Form9;
struct Form10;
struct Form11;
struct Form12;
struct Form13;
struct Form14;
struct Form15;
struct Form16;
struct Form17;
struct Form18;
struct Form19;
struct WordProcessorChooser;

class Program {
  // The windows, in the order they were made.
  std::vector<std::unique_ptr<forms::Form>> windows_;
  template <class Window, class... Arguments>
  Window& make(Arguments&&... arguments);

 public:
  explicit Program(platform::Services services);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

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

  // Every window, made in this order when the program starts and ended in the reverse
  // order; named here only, so a file includes the header of each window it uses.
  brm::Form5& Form5;
  brm::Form1& Form1;
  // Started through one call each; they read the program's folders.
  brm::SidePrograms sidePrograms;
  brm::Form11& Form11;
  brm::Form7& Form7;
  brm::Form16& Form16;
  brm::WordProcessorChooser& WordProcessorChooser;
  brm::Form14& Form14;
  brm::Form17& Form17;
  brm::Form2& Form2;
  brm::Form8& Form8;
  brm::Form13& Form13;
  brm::Form19& Form19;
  brm::Form9& Form9;
  brm::Finance& Finance;
  brm::Form4& Form4;
  brm::Form10& Form10;
  brm::Form18& Form18;
  brm::Form15& Form15;
  brm::Form12& Form12;
  brm::Form6& Form6;

  // The case as the engine sees it, bound to the windows above once they stand.
  CaseView caseView;
};

}  // namespace brm
