#include "common/templates.h"

#include "common/ui/ui_loading.h"
#include "common/ui/ui_temp_msg.h"
#include "common/ui/ui_window_dialog.h"

namespace OstraCommon {

void RegisterCommonTemplates() {
    using namespace UI;
    UiUtil::RegisterViewGroup("Common", {
                                            {"UIWindowDialog", UIWindowDialog::BuildTemplate},
                                            {"UIWindowBigDialog", UIWindowDialog::BuildBigTemplate},
                                            {"UILoading", UILoading::BuildTemplate},
                                            {"UITempMsg", UITempMsg::BuildTemplate},
                                        });
    UILoading::StoreFrames();
}

}  // namespace OstraCommon
