/*
 * Computes what the group bar shows from the catalogue, the session facts and the two rights
 * lists, as a chain of steps over one MenuState. The design state comes first. The first pass
 * applies each item's rule codes, the second applies the operator's grants, and the back-office
 * step narrows groups. The last pass sets group enabling, the shipment caption and the rules that
 * must override the rights. Within a pass each rule overwrites the flag left by the one before, so
 * the order of the checks decides which rule wins. The state vectors are indexed in step with the
 * catalogue's groups and items.
 */
#include "forms/main/uRefreshSession.h"

#include "app/session/Session.h"
#include "common/Settings.h"

namespace {

// True only for an outside warehouse whose parent dealer id is exactly "0".
bool directlyUnderHeadOffice(const SessionFacts& s)
{
    return s.IsOutWarehouse && s.ParentDealerId == QLatin1String("0");
}

// Rules 2 and 3 of the first pass; the second pass applies them again, so a grant never lifts them.
void applyOrderRestriction(bool& visible, const CatalogItem& item, const SessionFacts& s)
{
    // Each code overwrites the flag rather than narrowing it. With DealerDdjzbz 2, a D12 item is
    // hidden and a D13 item is set visible; with 0, both are set visible. An item carrying both
    // codes ends with the D13 result.
    if (item.Has(RuleD12))
        visible = s.DealerDdjzbz != 1 && s.DealerDdjzbz != 2;
    if (item.Has(RuleD13))
        visible = s.DealerDdjzbz != 1 && s.DealerDdjzbz != 3;
}

bool privileged(const SessionFacts& s)
{
    // Exact, case-sensitive comparison with the installation's operator code.
    return s.OperatorCode == s.PrivilegedOperator;
}

}  // namespace

SessionFacts CurrentSessionFacts()
{
    // Takes a snapshot of the session globals and settings, so the rule functions read only this
    // value and never the globals.
    SessionFacts s;
    s.DealerId = DealerId;
    s.DealerCode = DealerCode;
    s.DealerName = DealerName;
    s.OperatorCode = OperatorCode;
    s.ParentDealerId = ParentDealerId;
    s.IsAdmin = IsAdmin;
    s.IsOutWarehouse = IsOutWarehouse;
    s.IsBackOffice = IsBackOffice;
    s.ShowAdv = ShowAdv;
    s.DealerCzxz = DealerCzxz;
    s.DealerDdjzbz = DealerDdjzbz;
    s.PrivilegedOperator = Settings().PrivilegedOperator;
    s.QualityCompanyCode = Settings().QualityCompanyCode;
    return s;
}

MenuState DesignMenuState(const std::vector<CatalogGroup>& catalog)
{
    MenuState state;
    // Captions start as the catalogue's own, and every group keeps its defaults of visible and
    // enabled.
    state.reserve(catalog.size());
    for (const CatalogGroup& group : catalog) {
        MenuGroupState g;
        for (const CatalogItem& item : group.Items)
            g.Items.push_back({item.Caption, item.DesignVisible()});
        state.push_back(std::move(g));
    }
    return state;
}

void MenuPassA(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
               const QStringList& controlled)
{
    // State and catalogue are walked by the same indices, so the state must come from
    // DesignMenuState of this same catalogue.
    for (size_t gi = 0; gi < catalog.size(); ++gi) {
        const CatalogGroup& group = catalog[gi];
        for (size_t ii = 0; ii < group.Items.size(); ++ii) {
            const CatalogItem& item = group.Items[ii];
            bool& v = state[gi].Items[ii].Visible;
            // In this pass a caption that xtcd controls is shown to administrators only; the rule
            // codes below may still override it.
            if (controlled.contains(item.Caption))
                v = s.IsAdmin;
            applyOrderRestriction(v, item, s);
            if (item.Has(RuleA))
                v = s.IsAdmin;
            if (item.Has(RuleW))
                v = s.IsOutWarehouse;
            if (item.Has(RuleQ))
                v = s.DealerCode == s.QualityCompanyCode;
            // WHPlus counts as WH here and is applied once more in MenuPassC, after the rights.
            if (item.Has(RuleWH | RuleWHPlus))
                v = directlyUnderHeadOffice(s);
            if (item.Has(RuleWHHO))
                v = directlyUnderHeadOffice(s) || s.DealerId == QLatin1String("0");
            // T only adds: for the privileged operator it restores whatever an earlier rule in
            // this pass hid.
            if (item.Has(RuleT))
                v = v || privileged(s);
            // Reached only for groups that have items; MenuPassB recomputes group visibility for
            // ordinary operators.
            state[gi].Visible = true;
        }
    }
}

void MenuPassB(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
               const QStringList& controlled, const QStringList& granted)
{
    // Administrators and the privileged operator keep the first pass's result, including group
    // visibility.
    if (s.IsAdmin || privileged(s))
        return;
    for (size_t gi = 0; gi < catalog.size(); ++gi) {
        const CatalogGroup& group = catalog[gi];
        int shown = 0;
        for (size_t ii = 0; ii < group.Items.size(); ++ii) {
            const CatalogItem& item = group.Items[ii];
            bool& v = state[gi].Items[ii].Visible;
            // For a controlled caption the grant list alone decides, replacing the first pass's
            // administrator-only result.
            if (controlled.contains(item.Caption))
                v = granted.contains(item.Caption);
            if (v) {
                ++shown;  // counted before the restriction is applied again, as the rights tree expects
                applyOrderRestriction(v, item, s);
            }
        }
        // A group with no shown item is hidden. A group whose shown items are all then hidden by
        // the restriction stays visible.
        state[gi].Visible = shown > 0;
    }
}

void MenuBackOfficeGroups(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s)
{
    // Only narrows: a hidden back-office group stays hidden, and a visible one stays visible only
    // in back-office sessions.
    for (size_t gi = 0; gi < catalog.size(); ++gi)
        if (catalog[gi].BackOffice && state[gi].Visible)
            state[gi].Visible = s.IsBackOffice;
}

void MenuPassC(MenuState& state, const std::vector<CatalogGroup>& catalog, const SessionFacts& s)
{
    for (size_t gi = 0; gi < catalog.size(); ++gi) {
        const CatalogGroup& group = catalog[gi];
        // group_sys is enabled in every session; every other group is disabled exactly when
        // DealerCzxz is 1.
        state[gi].Enabled = group.Name == QLatin1String("group_sys") || s.DealerCzxz != 1;
        for (size_t ii = 0; ii < group.Items.size(); ++ii) {
            const CatalogItem& item = group.Items[ii];
            MenuItemState& st = state[gi].Items[ii];
            // RuleN items get the per-session caption. An outside-warehouse privileged operator
            // sees the item even when the rights hid it.
            if (item.Has(RuleN)) {
                st.Caption = QString::fromUtf16(s.IsOutWarehouse ? kOutWarehouseShipmentCaption : kShipmentCaption);
                if (s.IsOutWarehouse && privileged(s))
                    st.Visible = true;
            }
            // These run after the rights, so they override any grant or hiding from the earlier
            // steps.
            if (item.Has(RuleTW))
                st.Visible = s.IsOutWarehouse && privileged(s);
            if (item.Has(RuleWHPlus))
                st.Visible = directlyUnderHeadOffice(s);
        }
    }
}

// Same order as RefreshSession, which runs the steps itself so that it can apply the state to the
// bar before MenuPassC.
MenuState ComputeMenuState(const std::vector<CatalogGroup>& catalog, const SessionFacts& s,
                           const QStringList& controlled, const QStringList& granted)
{
    MenuState state = DesignMenuState(catalog);
    MenuPassA(state, catalog, s, controlled);
    MenuPassB(state, catalog, s, controlled, granted);
    MenuBackOfficeGroups(state, catalog, s);
    MenuPassC(state, catalog, s);
    return state;
}

bool AboutButtonVisible(const SessionFacts& s)
{
    // Any of these words in the dealer name hides the button whatever the other flags say, matched
    // case-sensitively. The code check lowercases first, so "TEST01" also hides it.
    for (const char16_t* word : {u"分公司", u"分库", u"Orvane"})
        if (s.DealerName.contains(QString::fromUtf16(word)))
            return false;
    return !s.IsBackOffice && s.ShowAdv && !s.IsOutWarehouse && !s.DealerCode.toLower().contains(QLatin1String("test"));
}
