/*
 * Describes the index of save slots and the headers in it to the type system, pairing name strings
 * with members; the index holds its headers through shared pointers, which may be null.
 */
#include "core/save/SaveFiles.h"

namespace game {

void SaveFileData::Describe(Type<SaveFileData>& type) {
    type.Field("fileName", &SaveFileData::fileName)
        .Field("dateLastSave", &SaveFileData::dateLastSave)
        .Field("location", &SaveFileData::location)
        .Field("isCompleted", &SaveFileData::isCompleted);
}

void SaveFiles::Describe(Type<SaveFiles>& type) {
    type.Field("lastFileIndex", &SaveFiles::lastFileIndex)
        .Field("fileData", &SaveFiles::fileData)
        .Field("LastLanguage", &SaveFiles::LastLanguage)
        .Field("MusicVolume", &SaveFiles::MusicVolume)
        .Field("SFXVolume", &SaveFiles::SFXVolume);
}

}  // namespace game
