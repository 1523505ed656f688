#pragma once

#include "engine/scene/Asset.h"
#include "framework/futures/Future.h"

namespace Engine {
class Sprite;
}

namespace Velk {

/// The pictures of one consent dialog in one language. The dialogs show their whole text as these, so each language
/// has its own. Any of them may be missing.
class StartupDialogData final : public Asset {
public:
    /// "pp" and "jp" give the bundle "system/startupdialog/pp_v2_jp". When that is missing, the "us" one.
    static Ptr<IFuture<Ptr<StartupDialogData>>> TryLoad(std::string name, std::string language);
    /// The name of the consent form's and the documents' pictures for a player in Japan on the Windows desktop build,
    /// which has its own ("term_pc"); the name itself everywhere else.
    static std::string ForDesktopInJapan(std::string name, bool isJapan);

    /// The list when it has any; otherwise the numbered message pictures that are set.
    std::vector<Ptr<Sprite>> MessageImages() const;

    Ptr<Sprite> TitleImage;
    Ptr<Sprite> NoteImage_1;
    Ptr<Sprite> NoteImage_2;
    Ptr<Sprite> MessageImage;
    Ptr<Sprite> MessageImage2;
    Ptr<Sprite> MessageImage3;
    Ptr<Sprite> MessageImage4;
    Ptr<Sprite> MessageImage5;
    std::vector<Ptr<Sprite>> MessageImageList;
    Ptr<Sprite> ButtonImage_1;
    Ptr<Sprite> ButtonImage_2;
    Ptr<Sprite> ButtonImage_3;
    Ptr<Sprite> ButtonImage_4;
    Ptr<Sprite> ButtonImage_5;
    Ptr<Sprite> YearImage;
    Ptr<Sprite> MonthImage;
    Ptr<Sprite> SubmitButtonImage;
    Ptr<Sprite> NextButtonImage;
    Ptr<Sprite> CancelButtonImage;
    Ptr<Sprite> ExLinkButtonImage;
};

} // namespace Velk
