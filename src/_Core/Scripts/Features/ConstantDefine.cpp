/*
 * Finds item kinds by linear scan; the pointer refers into itemDefines and dies if that vector
 * reallocates.
 */
#include "_Core/Scripts/Features/ConstantDefine.h"

ItemDefine* ConstantDefine::FindItemByName(const std::string& name) {
  for (ItemDefine& d : itemDefines)
    if (d.name == name) return &d;
  return nullptr;
}
