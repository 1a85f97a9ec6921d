#pragma once

namespace game {

/// The music tracks that worlds and menus ask for.
enum class MusicID { House, Suburbs, Apartments, Hospital, Treehouse, Menu, ApartmentsOutside, Crypt, None };

/// Which of the two volumes applies to a sound.
enum class AudioType { MUSIC, SFX };

}  // namespace game
