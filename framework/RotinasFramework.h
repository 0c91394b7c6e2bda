#pragma once
// The small routines every module program keeps: product name and project
// code, "S"/"N", and the help of the Help menu, of F1 and of the index
// command. Help books are wx HTML help books (".htb": a zip holding the
// .hhp project, its contents and index and the pages); the product book is
// "ZV_ECF.htb" in the help folder, and a program's description of its help
// is "<program file>.ContextHelp" there (XML, read with TinyXML-2).

#include <cstdint>
#include <string>

class wxWindow;

std::string GetNomeAplicacao();  // "RE RUR"
std::string GetSiglaProjeto();   // "QH"
std::string FormataSimNao(bool sim);

// Extension of a help book.
inline constexpr const char* kExtensaoAjuda = ".htb";

// The form of a help description: the book (joined to the help folder) and
// the topic: the "conteudoIndice" topic when idControle is null, else the
// link of that control id. False, both empty, when the file, the form or
// the item is missing; a book name with a folder part is refused.
bool LeDescricaoAjuda(const std::string& descricao, const std::string& pastaAjuda,
                      const std::string& chaveForm, const uint32_t* idControle,
                      std::string& livro, std::string& topico);

// Opens the book nome + ".htb" of the help folder at its first topic; false
// when it does not exist.
bool AbreAjuda(const std::string& nome);
// F1 on a control of a frame or dialog: the control's page.
bool AbreAjudaContexto(wxWindow* janela, const std::string& chaveForm);
// The index page of the program's help.
bool AbreAjudaIndice(const std::string& arquivoPrograma, const std::string& chaveForm);
// The program's file name without its folder.
std::string GetArquivoPrograma();
