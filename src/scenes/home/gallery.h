// The home scene's galleries of items, monsters and achievements. An icon is dark while its row is locked, a rocking
// star while it is new, and the real picture once it has been opened.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar {

struct GalleryKind;
struct GalleryEntry;

class Gallery {
public:
    static Gallery OfItems();
    static Gallery OfMonsters();
    static Gallery OfAchievements();

    // Makes the icons; `owner` links them for the keys once they have been laid out.
    void Build(Component& owner);

    // Rows that wait to be opened. The tab's mark shows while there are any.
    int NoticeNum() const { return _noticeNum; }
    void SetNoticeNum(int count);

    // Opens or shuts the panel that all three share.
    static void PanelInfoIo(bool isOut);

private:
    explicit Gallery(const GalleryKind& kind) : _kind(kind) {}

    void AddIcon(const GalleryEntry& entry, ObjectRef parent);
    void ClickOnImageUi(const GalleryEntry& entry, Handle<Image> icon);
    void MarkSeen(const GalleryEntry& entry, Handle<Image> icon);

    const GalleryKind& _kind;
    std::vector<ObjectRef> _icons;
    ObjectRef _noticeMark;
    int _noticeNum = 0;
};

void BuildGalleryIcon(ObjectRef object);

}  // namespace Tessimar
