#pragma once
// The folders and base paths of the save files, all under the app's persistent folder. A base path has no
// extension: the save file adds ".bin" (and ".bin.tmp", ".bin.bkp" for its companions).
//
//   SaveFilePath         <persistent>/savegame                   the main save file, the only one written
//   InternalFilePath     <persistent>/internalData/savegame      older location, read at load
//   ExternalFilePath     <persistent>/externalData/savegame      older location, read at load
//   TraditionalFilePath  <persistent>/traditionalData/savegame   older location, read at load
//   ExampleFilePath      <shipped content>/Datas/savegame        an example save, read by nothing here
#include <string>

namespace HVFramework::Util {

class FileSystemFinder {
public:
    // The persistent data folder.
    static std::string GetFilePath();
    static std::string InternalDataPath();
    static std::string ExternalDataPath();
    static std::string TraditionalDataPath();

    static std::string SaveFilePath();
    static std::string InternalFilePath();
    static std::string ExternalFilePath();
    static std::string TraditionalFilePath();
    static std::string ExampleFilePath();
};

}  // namespace HVFramework::Util
