// The "Load" dialog on screen, and the modal run that takes a project over as another kind.
#pragma once

#include "load_dif_prj_type.h"
#include "modal_result_view.h"

#include <QLineEdit>

#include <cstdint>
#include <string>

class dlgLoadDifPrjTypeView : public ModalResultView {
public:
  // The caller has run the logic's SetUpMyDlg.
  dlgLoadDifPrjTypeView(dlgLoadDifPrjType& dlg, QWidget* owner);
  QLineEdit* txtOrgTypePrj() const { return org_; }
  QLineEdit* txtAppTypePrj() const { return app_; }

private:
  dlgLoadDifPrjType& dlg_;
  QLineEdit *org_, *app_;
};

namespace mWorkspace {

// Shows "Load" modally over the owner for the project of the source kind; the trimmed new name
// once its project file was copied, else "".
std::string LoadDifPrjType(QWidget* owner, Prompter& prompter, const std::string& srcName, const std::string& folder,
                           std::int32_t srcKind, std::int32_t newKind);

}  // namespace mWorkspace
