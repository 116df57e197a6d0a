#include "rules/game/QuestPacks.h"

#include "rules/packs/DoubleSize.h"
#include "rules/packs/QuestPackLayout.h"

namespace ravel {

std::string QuestPacks::path(int quest) const
{
    return locations_.questPackPath(quest).value_or(locations_.contentFile(packs::questPackOpenName(quest)));
}

std::string QuestPacks::basePackPath() const
{
    return locations_.contentFile(packs::kBasePackFile);
}

void QuestPacks::forget(int quest)
{
    titles_.erase(quest);
    banners_.erase(quest);
    if (open_ == quest) {
        read_ = false;
        module_.reset();
    }
}

void QuestPacks::open(int quest)
{
    open_ = quest;
    read_ = false;
    module_.reset();
}

const pe::ResourceModule* QuestPacks::module() const
{
    if (!read_ && open_ > 0) {
        read_ = true;
        module_ = pe::ResourceModule::fromFile(path(open_));
    }
    return module_ ? &*module_ : nullptr;
}

std::string QuestPacks::string(int number) const
{
    const pe::ResourceModule* m = module();
    return m ? pe::loadGameString(*m, number, language_) : std::string();
}

namespace {

bool holdsPicture(const pe::ResourceModule* m, int number)
{
    if (!m || number < 1 || number > 0xFFFF)
        return false;
    auto data = m->findData(pe::ResId::fromName("CUSTOM"), pe::ResId::fromNumber(static_cast<std::uint16_t>(number)));
    return data && pe::pictureFileSize(*data).has_value();
}

} // namespace

bool QuestPacks::hasPicture(int number) const
{
    return holdsPicture(module(), number);
}

bool QuestPacks::hasBanner(int quest, bool fresh) const
{
    auto known = banners_.find(quest);
    if (known != banners_.end() && !fresh)
        return known->second;
    const auto m = pe::ResourceModule::fromFile(path(quest));
    return banners_[quest] = holdsPicture(m ? &*m : nullptr, packs::kBannerPicture);
}

std::string QuestPacks::title(int quest) const
{
    auto known = titles_.find(quest);
    if (known != titles_.end())
        return known->second;
    std::string text;
    if (auto m = pe::ResourceModule::fromFile(path(quest)))
        text = pe::loadGameString(*m, packs::kTitleString, language_);
    // A title is one short line; anything else is no title.
    if (text.size() > 60 || text.find_first_of("\r\n") != std::string::npos)
        text.clear();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.erase(text.begin());
    return titles_[quest] = text;
}

void QuestPacks::setLanguage(std::uint16_t langId)
{
    if (langId != language_)
        titles_.clear();
    language_ = langId;
}

} // namespace ravel
