#include <iostream>

#include "support/library.h"

int main() {
  const vossic::Library library;
  std::cout << "Vossic.dll " << library.GetPluginVersion() << '\n';
}
