#pragma once

#include "localisation/terms/brin_loca_ressource.h"

#include <string>
#include <vector>

namespace gleanwick {

class Item;

enum class WebLinkType { Xlsx = 0, Docx = 1, Json = 2, Txt = 3, Mp4 = 4, Mp3 = 5, Png = 6, Jpg = 7, Csv = 8 };

/// Names an online spreadsheet that authors keep data in.
struct WebLink {
    /// The export address, below the host of the spreadsheet service.
    std::string GetUrl() const { return "/spreadsheets/export?format=xlsx&id=" + googleID; }

    std::string Name = "Default";
    std::string googleID;
    bool overrideSheetName = false;
    std::string sheetOverride;
    WebLinkType type = WebLinkType::Xlsx;
};

/// Data that is imported from spreadsheets, with the links that it came from.
struct WebLinkObject {
    std::vector<WebLink> webLinks;
};

/// Every container of texts in every language.
class WebLinkLocalization : public WebLinkObject {
public:
    std::vector<BrinLocaRessourceList> list;
};

struct WebLinkItemBalancing : WebLinkObject {
    /// The items that the last import did not find in the sheet.
    std::vector<Item*> missedItems;
};

} // namespace gleanwick
