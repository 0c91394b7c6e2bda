#pragma once
// The context help of F1: the index "<product code>.ContextHelp" of the
// help folder names, per module, the help book and the page of each control
// id; the page is shown with wx's HTML help. Help books are wx HTML help
// books (a .zip or .htb holding the .hhp project with its pages), the format
// the framework's help uses as well.

#include <cstdint>
#include <string>

class wxWindow;

// Reads the index file: the help book (joined to the help folder) and the
// page of the control id in the module's form; false, both empty, when the
// index, the form, the item or an attribute is missing. Names of help books
// are bare names: one with a folder part is refused.
bool LeAjudaContextoArquivo(const std::string& indice, const std::string& pastaAjuda,
                            const std::string& modulo, uint32_t idAjuda, std::string& arquivoAjuda,
                            std::string& link);
// The same with the index of the product code in the help folder.
bool LeAjudaContexto(std::string& arquivoAjuda, std::string& link, const std::string& modulo,
                     uint32_t idAjuda, const std::string& sigla);
// Shows the page of the focused control (its id) of this program; 0 when no
// help was shown.
int MostraAjudaContexto(wxWindow* item, const std::string& sigla);
