#pragma once

#include "reports/coinlist.h"

// The complete offer list: the whole visible catalogue as a grid of what the user has, text style only.
class CompleteOfferList : public CoinList {
public:
    CompleteOfferList(const ReportRun& run, bool displayNumber);
    void write() override;

protected:
    QString textTitle() const override;
    bool coinsetListed(const coinset& set) const override;
    bool variantListed(const coinset& set, int y, int s) const override;
    QString textCell(const coin& each, int y, int s) const override;
    bool additionalSection() const override;
    bool additionalVariantListed(const coin& each, int y, int s) const override;
    bool additionalCoinListed(const coin& each) const override;
    QString additionalCell(qint32 copies) const override;

private:
    bool m_displayNumber;
};
