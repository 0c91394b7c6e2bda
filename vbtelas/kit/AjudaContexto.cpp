/*
 * Finds the help page of a control in an XML index and shows it in wx's HTML help window.
 * MostraAjudaContexto takes the module from the running program's path and the id from the
 * control, LeAjudaContexto builds the index path from the help folder and the product code, and
 * LeAjudaContextoArquivo walks the XML. The lookup gives both book and link or neither, so a book
 * is opened only after a complete match.
 */
#include "vbtelas/kit/AjudaContexto.h"

#include <strings.h>
#include <tinyxml2.h>
#include <wx/html/helpctrl.h>
#include <wx/window.h>

#include <cstdlib>
#include <memory>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/Processo.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

std::string Atributo(const tinyxml2::XMLElement* e, const char* nome) {
    const char* v = e->Attribute(nome);
    return v ? v : "";
}

// An element without idHelp counts as id 0, and so does one whose text has no leading number,
// since strtoul then returns 0.
uint32_t GetIdAjuda(const tinyxml2::XMLElement* e) {
    const char* v = e->Attribute("idHelp");
    return v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 10)) : 0;
}

}  // namespace

bool LeAjudaContextoArquivo(const std::string& indice, const std::string& pastaAjuda,
                            const std::string& modulo, uint32_t idAjuda, std::string& arquivoAjuda,
                            std::string& link) {
    arquivoAjuda.clear();
    link.clear();
    tinyxml2::XMLDocument documento;
    if (documento.LoadFile(indice.c_str()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* raiz = documento.RootElement();
    if (!raiz) return false;
    const tinyxml2::XMLElement* form = nullptr;
    for (auto* e = raiz->FirstChildElement(); e && !form; e = e->NextSiblingElement()) {
        // The element's own name must match in exact case, while a form's formName matches in any
        // case. The first match in document order wins.
        if (modulo == e->Name() ||
            (std::string(e->Name()) == "form" &&
             strcasecmp(Atributo(e, "formName").c_str(), modulo.c_str()) == 0))
            form = e;
    }
    if (!form) return false;
    const std::string livro = Atributo(form, "helpFile");
    for (auto* e = form->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // The first element with the id ends the search even when its link is empty; a later
        // duplicate is not tried.
        if (GetIdAjuda(e) != idAjuda) continue;
        link = Atributo(e, "link");
        break;
    }
    // The raw helpFile is checked before it is joined to the folder, and a link already found is
    // cleared so that failure leaves both outputs empty.
    if (livro.empty() || link.empty() || !arquivonapasta::NomeSimples(livro)) {
        link.clear();
        return false;
    }
    arquivoAjuda = ConcatenaCaminho(livro, pastaAjuda);
    return true;
}

bool LeAjudaContexto(std::string& arquivoAjuda, std::string& link, const std::string& modulo,
                     uint32_t idAjuda, const std::string& sigla) {
    const std::string pasta = GetDiretorioAjuda();
    return LeAjudaContextoArquivo(pasta + sigla + ".ContextHelp", pasta, modulo, idAjuda,
                                  arquivoAjuda, link);
}

int MostraAjudaContexto(wxWindow* item, const std::string& sigla) {
    if (!item) return 0;
    const std::string modulo = ExtraiNomeArquivo(processo::CaminhoExecutavel());
    std::string livro, link;
    const int id = item->GetId();
    // Ids that wx generates itself are negative; they are looked up as 0, which finds an item
    // without idHelp.
    if (!LeAjudaContexto(livro, link, modulo, id > 0 ? static_cast<uint32_t>(id) : 0, sigla))
        return 0;
    // Made at the first help shown and kept, because Display returns while the help window may
    // still be open.
    static std::unique_ptr<wxHtmlHelpController> ajuda;
    if (!ajuda) ajuda = std::make_unique<wxHtmlHelpController>();
    if (!ajuda->AddBook(TextoParaWx(livro))) return 0;
    return ajuda->Display(TextoParaWx(link)) ? 1 : 0;
}
