#pragma once

#include "project/Project.h"

namespace tessaly {

// The layouts a locale folder is recognised in. A language is a tag in any
// usual spelling (see parseLanguageTag: "de", "de_DE", "pt-BR", "zh-Hans",
// "es_419", "sr_Latn", "ca@valencia", "ang"); a file is a .json or .arb file.
//
// Files in the folder itself, named for their language:
//   <lang>.json                          one set
//   <prefix><lang>.arb, .json            one set; the prefix is what every
//                                        file's name starts with ("intl_")
//   <namespace>.<lang>.json              a set per namespace
//   <namespace>_<lang>.json
// Where a name reads several ways ("app_en" as the language "app" of the
// region EN, or "en" after "app_"), the reading under which more files are in
// a language CLDR knows wins; one prefix for all before a namespace each.
//
// Or folders in it named for their language, each holding a file per
// namespace, directly or in folders of their own up to three levels below it:
//   <lang>/<namespace>.json              "common" for en/common.json
//   <lang>/<group>/<namespace>.json      "admin/users" for en/admin/users.json
//   _locales/<lang>/messages.json        the folder itself or the one holding _locales
// A folder whose language CLDR does not know counts when it holds a
// namespace that a folder of a known language holds too ("app/" is no
// language). A file named for its folder's own language (en/en.json) holds
// that language's one set.
//
// Nothing else is looked into: not the folder's other subfolders, nor
// deeper. A folder that holds both files and folders named for languages,
// or neither, does not open; its error says what was found and what is
// expected. The editor's saved copies (*.1.json), files not named for a
// language (package.json, percentages.json) and hidden files are left out.
Project findProjectIn(const PickedFile &folder);

}  // namespace tessaly
