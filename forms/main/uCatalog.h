// The function catalogue: every group and item of the main window's group bar, in order, with what each
// item opens, the title of its page and the visibility rules that name it. The group bar is built from it
// and the session refresh decides visibility from it.
#pragma once

#include <QString>
#include <vector>

enum class ItemAction {
    Page,          // opens ClassName on its own page titled PageTitle
    ModalForm,     // shows ClassName modally
    Exit,          // closes the main window
    TemplateMenu,  // pops the import-template menu up
};

// Rule codes of an item (bits). Every item is in addition subject to the menu rights whenever xtcd
// controls its caption.
enum ItemRule : unsigned {
    RuleH = 1u << 0,        // hidden in the design; shown only when the rights make it visible
    RuleA = 1u << 1,        // administrators only
    RuleD12 = 1u << 2,      // hidden when the order restriction is 1 or 2
    RuleD13 = 1u << 3,      // hidden when the order restriction is 1 or 3
    RuleW = 1u << 4,        // outside-warehouse sessions only
    RuleQ = 1u << 5,        // the quality-record company only
    RuleWH = 1u << 6,       // outside warehouses directly under the head office only
    RuleWHPlus = 1u << 7,   // WH, and shown again after the rights for such sessions
    RuleWHHO = 1u << 8,     // WH, or the head office itself
    RuleT = 1u << 9,        // the privileged operator sees it even when the rights hide it
    RuleTW = 1u << 10,      // after the rights: visible only to the privileged operator of an outside warehouse
    RuleN = 1u << 11,       // captioned "随货单" in outside-warehouse sessions
    RuleB = 1u << 12,       // the item's group is a back-office group
};

struct CatalogItem {
    QString Caption;    // identifies the item, also after renaming; rights entries match it whole
    QString Hint;       // design hint (a rights code), may be empty
    ItemAction Action;
    QString ClassName;  // frame or form class; empty for Exit and TemplateMenu
    QString PageTitle;  // for pages; "发货单" is retitled per session (ShipmentPageTitle)
    unsigned Rules;

    bool DesignVisible() const { return !(Rules & RuleH); }
    bool Has(unsigned rule) const { return (Rules & rule) != 0; }
};

struct CatalogGroup {
    QString Name;
    QString Caption;
    bool BackOffice;  // shown only to the head office's own logins
    std::vector<CatalogItem> Items;
};

// The group bar's complete content, in order.
const std::vector<CatalogGroup>& FunctionCatalog();
// The item of that caption (exact); nullptr when none.
const CatalogItem* FindCatalogItem(const QString& caption);

// Openers of the main window that no item invokes.
struct CatalogOpener {
    QString Name;       // "Show_KcTjb"
    QString ClassName;
    QString PageTitle;  // empty for a modal form
    bool Modal;
};
const std::vector<CatalogOpener>& UnlistedOpeners();

inline constexpr char16_t kShipmentCaption[] = u"发货单";
inline constexpr char16_t kOutWarehouseShipmentCaption[] = u"随货单";

// Title of the shipment list's page: "随货单" for an outside warehouse directly under the head office.
QString ShipmentPageTitle(bool isOutWarehouse, const QString& parentDealerId);
