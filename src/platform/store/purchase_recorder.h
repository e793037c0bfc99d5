// An enciphered local list of purchases, "name;time" each, for channels whose host has a viewer for it.
#pragma once

#include <string>
#include <vector>

namespace Tessimar::PurchaseRecorder {

std::string FilePath();

// Loaded when first asked for. A file that cannot be deciphered throws.
std::vector<std::string>& records();
void LoadRecords();
void SaveRecords();

// The order id is not kept.
void RecordPurchase(const std::string& name, const std::string& orderId);
void ShowRecords();

}  // namespace Tessimar::PurchaseRecorder
