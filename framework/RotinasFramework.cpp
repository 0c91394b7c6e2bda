/*
 * Finds a help topic and shows it in the wx HTML help viewer. The context and index commands read
 * the program's XML description from the help folder, which turns a form key and perhaps a control
 * id into a book and a topic; opening a book by name skips the description. These routes end in
 * the same display step, which reports false when the book cannot be shown.
 */
#include "framework/RotinasFramework.h"

#include <strings.h>
#include <tinyxml2.h>
#include <wx/html/helpctrl.h>
#include <wx/window.h>

#include <cstdlib>
#include <memory>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/Processo.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// A missing attribute comes back as null, which must not reach the std::string constructor, so it
// reads as empty text.
std::string Atributo(const tinyxml2::XMLElement* e, const char* nome) {
    const char* v = e->Attribute(nome);
    return v ? v : "";
}

bool Mostra(const std::string& livro, const std::string& topico) {
    if (!sistemaarquivos::ArquivoComum(livro)) return false;
    // Created on the first book that exists and kept between calls, so the help window outlives
    // the call that opened it.
    static std::unique_ptr<wxHtmlHelpController> ajuda;
    if (!ajuda) ajuda = std::make_unique<wxHtmlHelpController>();
    if (!ajuda->AddBook(wxFileName(TextoParaWx(livro)))) return false;
    return topico.empty() ? ajuda->DisplayContents() : ajuda->Display(TextoParaWx(topico));
}

}  // namespace

std::string GetNomeAplicacao() { return "RE RUR"; }
std::string GetSiglaProjeto() { return "QH"; }
std::string FormataSimNao(bool sim) { return sim ? "S" : "N"; }

bool LeDescricaoAjuda(const std::string& descricao, const std::string& pastaAjuda,
                      const std::string& chaveForm, const uint32_t* idControle,
                      std::string& livro, std::string& topico) {
    // Cleared before anything can fail, so an early return leaves both outputs empty.
    livro.clear();
    topico.clear();
    tinyxml2::XMLDocument documento;
    if (documento.LoadFile(descricao.c_str()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* raiz = documento.RootElement();
    if (!raiz) return false;
    const tinyxml2::XMLElement* form = nullptr;
    // The first match in document order wins. An element named after the form must match its case
    // exactly, while a "form" element is matched by its formName in any case.
    for (auto* e = raiz->FirstChildElement(); e && !form; e = e->NextSiblingElement()) {
        if (chaveForm == e->Name() ||
            (std::string(e->Name()) == "form" &&
             strcasecmp(Atributo(e, "formName").c_str(), chaveForm.c_str()) == 0))
            form = e;
    }
    if (!form) return false;
    const std::string nome = Atributo(form, "helpFile");
    std::string pagina;
    if (!idControle) {
        pagina = Atributo(form, "conteudoIndice");
    } else {
        for (auto* e = form->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* id = e->Attribute("idHelp");
            // Text that is not a number reads as id 0, which AbreAjudaContexto never asks for.
            if (!id || static_cast<uint32_t>(std::strtoul(id, nullptr, 10)) != *idControle) continue;
            pagina = Atributo(e, "link");
            // The first item with the id decides: if it has no link, the search fails instead of
            // trying a later duplicate.
            break;
        }
    }
    // The book comes from the help folder only.
    if (nome.empty() || pagina.empty() || !arquivonapasta::NomeSimples(nome)) return false;
    livro = ConcatenaCaminho(nome, pastaAjuda);
    topico = pagina;
    return true;
}

std::string GetArquivoPrograma() { return ExtraiNomeArquivo(processo::CaminhoExecutavel()); }

bool AbreAjuda(const std::string& nome) {
    return Mostra(ConcatenaCaminho(nome + kExtensaoAjuda, GetDiretorioAjuda()), std::string());
}

bool AbreAjudaContexto(wxWindow* janela, const std::string& chaveForm) {
    if (!janela) return false;
    const int id = janela->GetId();
    // Ids that wx generates itself are negative, so they cannot be named in a description.
    if (id <= 0) return false;
    const uint32_t idControle = static_cast<uint32_t>(id);
    const std::string pasta = GetDiretorioAjuda();
    std::string livro, topico;
    if (!LeDescricaoAjuda(ConcatenaCaminho(GetArquivoPrograma() + ".ContextHelp", pasta), pasta,
                          chaveForm, &idControle, livro, topico))
        return false;
    return Mostra(livro, topico);
}

bool AbreAjudaIndice(const std::string& arquivoPrograma, const std::string& chaveForm) {
    const std::string pasta = GetDiretorioAjuda();
    std::string livro, topico;
    // The null id selects the form's conteudoIndice topic instead of a control's link.
    if (!LeDescricaoAjuda(ConcatenaCaminho(arquivoPrograma + ".ContextHelp", pasta), pasta,
                          chaveForm, nullptr, livro, topico))
        return false;
    return Mostra(livro, topico);
}
