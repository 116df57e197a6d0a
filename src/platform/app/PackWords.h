#pragma once
// The words over a quest pack's banner and reward picture, drawn by the game in the player's
// language over pictures drawn without them, in the faces, sizes and places the pictures were
// made for. Every box's fitted words are public, so the languages test measures each translation
// against the box it must stay in.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace ravel {

struct BannerWords {
    QString label; // above the title, small: "QUEST 1"; empty for none
    QString title;
};

struct RewardWords {
    QString heading; // "Treasure found!"
    QString caption; // "Jungle Ruins complete"
};

// Words fitted to their box: the box in the picture's logical pixels, the font after fitting,
// the lines (one, or two when even the smallest type would not fit on one) and where their ink
// goes.
struct FittedWords {
    QString text;
    QRectF box;
    QFont font;
    QStringList lines;
    QRectF ink;
};

std::vector<FittedWords> bannerLayout(const BannerWords& words);
std::vector<FittedWords> rewardLayout(const RewardWords& words);

// A copy of the picture with the words over it, made at `ratio` device pixels a logical pixel so
// the words are crisp at every window size.
QImage bannerWithWords(const QImage& picture, const BannerWords& words, qreal ratio);
QImage rewardWithWords(const QImage& picture, const RewardWords& words, qreal ratio);

} // namespace ravel
