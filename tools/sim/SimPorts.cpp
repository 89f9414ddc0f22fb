// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimPorts.h"

#include "game/Sprites.h"
#include "presentation/SurfaceCanvas.h"

namespace quorvel::sim {

namespace {

constexpr std::uint32_t kNameBlue = 0xFF0000FF;

} // namespace

// Only the file name after the last '/' is compared. When there is no '/', npos + 1 wraps to 0 and
// the whole path is used; for example, "snd/Laser.wav" becomes "Laser.wav". Every other file is
// counted as Other.
void SilentSound::PlaySoundEffect(std::string_view path) {
    const std::string_view file = path.substr(path.find_last_of('/') + 1);
    Effect e = Effect::Other;
    if (file == "Laser.wav")
        e = Effect::Laser;
    else if (file == "CollectBonus.wav")
        e = Effect::CollectBonus;
    ++played_[static_cast<std::size_t>(e)];
}

MessageAnswer AutoDialogs::ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) {
    // Yes to a yes/no question, and Ok to any other.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

void InstallSyntheticNameSprites(SurfaceCanvas& canvas) {
    for (int k = 1; k <= kChipKinds; ++k) {
        const auto name = static_cast<ChipKind>(k);
        const NameSpriteInfo& info = NameSpriteOf(name);
        // Each kind from 1 to kChipKinds gets a picture and mask of exactly its sprite's size.
        Surface picture(info.Width, info.Height, kBlack);
        Surface mask(info.Width, info.Height, kWhite);
        // Upright strokes two pixels apart over the middle rows: about the ink of a word.
        for (int y = 3; y < info.Height - 3; ++y) {
            // Every other column from 1, inside a one-pixel margin. For example, width 8 draws
            // columns 1, 3 and 5, and height 10 draws rows 3 to 6.
            for (int x = 1; x < info.Width - 1; x += 2) {
                picture.SetPixel(x, y, kNameBlue);
                mask.SetPixel(x, y, kBlack);
            }
        }
        canvas.SetSprite(NamePicture(name), std::move(picture));
        canvas.SetSprite(NameMask(name), std::move(mask));
    }
}

} // namespace quorvel::sim
