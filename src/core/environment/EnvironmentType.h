#pragma once

namespace game {

/// Names a preset of light, backdrop and finish.
enum class EnvironmentType {
    None,
    Blanc,
    Start,
    House,
    HospitalDark,
    Suburbs,
    Apartments,
    ApartmentsBasement,
    Hospital,
    Forest,
    Treehouse,
    Cutscene,
    ApartmentsShifted,
    LevelEnding,
    TreehouseDark,
};

}  // namespace game
