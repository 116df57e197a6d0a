#pragma once
// The how-to-play plaque: over every panel, beside the Explorer's block with an arrow to it.
#include "ui/app/Elements.h"
#include "ui/app/ViewKit.h"
#include "ui/puzzle/PlaqueLayout.h"

namespace ravel {

class PlaqueView : public Picture {
    Q_OBJECT
public:
    PlaqueView(QWidget* client, const ViewContext& ctx);
    Spoken spoken(QWidget* w) const;

private:
    void draw(Changes c);
    void place();
    ViewContext ctx_;
    board::PlaqueLayout layout_;
};

} // namespace ravel
