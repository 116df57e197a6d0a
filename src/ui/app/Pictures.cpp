#include "ui/app/Pictures.h"

#include "platform/app/Art.h"
#include "rules/game/QuestPacks.h"
#include "rules/packs/QuestPackLayout.h"

namespace ravel {

Pictures::Pictures(QString artDir, const QuestPacks& packs, std::function<qreal()> ratio)
    : artDir_(std::move(artDir)), packs_(packs), ratio_(std::move(ratio))
{
}

QPixmap Pictures::art(const QString& name, QSize size) const
{
    return loadArt(artDir_, name, size);
}

const cResDll& Pictures::reader(bool basePack, int quest) const
{
    const int key = basePack ? -1 : quest;
    auto& r = readers_[key];
    if (!r) {
        r = std::make_unique<cResDll>();
        if (basePack)
            r->setDLLName(packs_.basePackPath());
        else if (quest > 0)
            r->setDLLName(packs_.path(quest));
    }
    return *r;
}

QPixmap Pictures::quest(int quest, int id, int kind) const
{
    return QPixmap::fromImage(questImage(quest, id, kind));
}

QPixmap Pictures::pack(const PackPicture& p, int kind) const
{
    return QPixmap::fromImage(packImage(p, kind));
}

QImage Pictures::questImage(int quest, int id, int kind) const
{
    return reader(false, quest).LoadDLLPictureAt(id, kind, ratio_());
}

QImage Pictures::packImage(const PackPicture& p, int kind) const
{
    return reader(p.basePack, p.quest).LoadDLLPictureAt(p.id, kind, ratio_());
}

bool Pictures::wordless(int quest) const
{
    return quest > 0 && reader(false, quest).LoadDLLString(packs::kWordlessArtString) == packs::kWordlessArtMark;
}

} // namespace ravel
