// The menu rights of the session refresh as plain functions: which groups and items of the catalogue an
// operator sees, which groups are usable, the renamed shipment item, the about button and the poll interval,
// computed from the session values and the rights lists alone. The main window applies the result.
#pragma once

#include "forms/main/uCatalog.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

// The session values the rules read.
struct SessionFacts {
    QString DealerId;
    QString DealerCode;
    QString DealerName;
    QString OperatorCode;
    QString ParentDealerId = QStringLiteral("0");
    bool IsAdmin = false;
    bool IsOutWarehouse = false;
    bool IsBackOffice = false;
    bool ShowAdv = false;
    int DealerCzxz = 0;
    int DealerDdjzbz = 0;  // 0 none, 1 no ordering, 2 no implant ordering, 3 no device ordering
    // Installation settings that grant by code.
    QString PrivilegedOperator = QStringLiteral("tsczy");
    QString QualityCompanyCode = QStringLiteral("ZIVAR");
};

// From the session globals and the installation settings.
SessionFacts CurrentSessionFacts();

struct MenuItemState {
    QString Caption;
    bool Visible = true;
};
struct MenuGroupState {
    bool Visible = true;
    bool Enabled = true;
    std::vector<MenuItemState> Items;
};
// One entry per catalogue group, items in catalogue order.
using MenuState = std::vector<MenuGroupState>;

// What the design shows: catalogue captions, design visibility, every group visible and enabled.
MenuState DesignMenuState(const std::vector<CatalogGroup>& catalog);

// The steps of the refresh, each applied to the outcome of the one before. Controlled: the captions that
// xtcd controls; Granted: those granted to the operator.
void MenuPassA(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
               const QStringList& controlled);
// Only for operators that are neither administrators nor the privileged operator.
void MenuPassB(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
               const QStringList& controlled, const QStringList& granted);
void MenuBackOfficeGroups(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s);
void MenuPassC(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s);

// All of the above in order, from the design state.
MenuState ComputeMenuState(const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
                           const QStringList& controlled, const QStringList& granted);

// The status-bar button "关于": only ordinary dealers see it.
bool AboutButtonVisible(const SessionFacts& s);

// Colour of an enabled group (light blue); disabled groups take the button face.
inline QColor EnabledGroupColor() { return QColor(0xDA, 0xE9, 0xF8); }

inline constexpr int kNoticeDelayMs = 2000;
inline constexpr int kPollMs = 1800000;
inline constexpr int kOutWarehousePollMs = 450000;
inline int PollIntervalMs(bool isOutWarehouse) { return isOutWarehouse ? kOutWarehousePollMs : kPollMs; }
