// The frame of the two windows that cost a list of products by their technology cards, the manufacturing cost
// calculation and the collective budget: the price, the expansion and the kinds above the list, "Usuń" and "Wykonaj"
// below it. A window adds its ways of filling the list and says what "Wykonaj" prints.
#pragma once

#include "analysis/production/product_costing.h"
#include "report/block.h"
#include "ui/controls.h"
#include "ui/lists/list_view.h"
#include "ui/window.h"

struct ProductListShape {
    QString Name;
    QString Caption;
    QSize MinimumSize;
    QString ListCaption;
    bool Counted = false; // the list shows quantities, and an item may stand in it more than once
    QString ExpandHint;
    std::function<void()> Execute;
};

class ProductListWindow : public Window {
public:
    static constexpr TRights RequiredRights = TRight::Costing;

protected:
    explicit ProductListWindow(ProductListShape shape);

    // Places the form: `options` before the price, `commands` before "Usuń" and "Wykonaj".
    void LayOut(const FormItem& options, const CommandList& commands);

    CostingChoice Choice() const;
    // Shows the products again, with these rows of them selected.
    void ShowProducts(const std::vector<int>& selected = {});
    std::vector<int> SelectedProducts() const { return VList->SelectedIndexes(); }

    std::vector<ProductEntry> m_products;
    TComboBox* EPrice = new TComboBox("EPrice", {"Średniej", "Ostatniej"});
    TCheckBox* BtnExpand = new TCheckBox("BtnExpand", "(poł) &Wyroby rozwiń");
    TCheckBox* BtnFilterNA = new TCheckBox("BtnFilterNA", "Z narzędziami");
    TCheckBox* BtnFilterUO = new TCheckBox("BtnFilterUO", "Z usługami");
    TCheckBox* BtnFilterRR = new TCheckBox("BtnFilterRR", "Z operacjami");
    ListView<ProductEntry>* VList;
    Command* BtnDelete;
    Command* BtnPrint;

private:
    void DeleteSelected();

    ProductListShape m_shape;
};

// The lines under a costing printout's title: the price, the kinds taken in and whether semi-products were opened.
Rpt::Block CostingHeading(const CostingChoice& choice);
// The last two of them: the kinds taken in, centred, and whether semi-products were opened, at the right.
Rpt::Block CostKindsHeading(const CostingChoice& choice);
