/*
 * Decides whether a link's address may be opened, opens it and keeps the hover and visited state.
 * A click runs through OnOpenLink to GotoURL, which checks the address before calling the
 * replaceable launcher. The numeric result then either marks the link visited or picks the text of
 * the error box.
 */
#include "vbtelas/kit/ModeloHyperLink.h"

#include <strings.h>

#include <cstring>

#include <wx/utils.h>

#include "plataforma/Apresentador.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

bool ComecaCom(const std::string& texto, const char* prefixo) {
    return strncasecmp(texto.c_str(), prefixo, std::strlen(prefixo)) == 0;
}

}  // namespace

// The address is filled first, so when both are empty both stay empty, and when both are given
// neither changes.
void ModeloHyperLink::CompletaTexto(std::string& texto) {
    if (m_url.empty()) m_url = texto;
    if (texto.empty()) texto = m_url;
}

bool ModeloHyperLink::MouseEntra() {
    if (m_sobre) return false;
    m_sobre = true;
    return true;
}

bool ModeloHyperLink::MouseSai() {
    if (!m_sobre) return false;
    m_sobre = false;
    return true;
}

bool ModeloHyperLink::Clique() {
    if (!m_tratarClick) return false;
    // Hover ends before the opening, so a MouseSai that follows returns false.
    m_sobre = false;
    OnOpenLink();
    // True means the click was consumed, even when the address could not be opened.
    return true;
}

// A failure leaves m_visitado as it was, so a link visited earlier keeps its colour.
bool ModeloHyperLink::OnOpenLink() {
    const int r = GotoURL(m_url);
    if (r > 32) {
        m_visitado = true;
        return true;
    }
    ReportError(r);
    return false;
}

// inicio is the length of the scheme, and something must follow it: "mailto:" has 7 characters and
// is refused.
bool ModeloHyperLink::EnderecoPermitido(const std::string& url) {
    size_t inicio = 0;
    if (ComecaCom(url, "http://"))
        inicio = 7;
    else if (ComecaCom(url, "https://"))
        inicio = 8;
    else if (ComecaCom(url, "mailto:"))
        inicio = 7;
    else
        return false;
    if (url.size() <= inicio) return false;
    // Bytes are compared unsigned; as signed char, those from 0x80 up would be negative and
    // refused as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

// A refused address never reaches the launcher. Both failure codes have their own text in
// TextoErro: 2 for a refusal, 31 when the launcher returns false.
int ModeloHyperLink::GotoURL(const std::string& url) {
    if (!EnderecoPermitido(url)) return kEnderecoRecusado;
    return Lancador()(url) ? kAberto : kSemPrograma;
}

// The reference is to one static object shared by all links, so assigning to it replaces the
// launcher for the whole process until it is put back.
std::function<bool(const std::string&)>& ModeloHyperLink::Lancador() {
    static std::function<bool(const std::string&)> lancador = [](const std::string& url) {
        return wxLaunchDefaultBrowser(TextoParaWx(url));
    };
    return lancador;
}

// Codes without a case carry their number in the text: 4 gives "Unknown Error (4) occurred."
std::string ModeloHyperLink::TextoErro(int codigo) {
    std::string texto;
    switch (codigo) {
        case 0: texto = "The operating system is out\nof memory or resources."; break;
        case 2: texto = "The specified file was not found."; break;
        case 3: texto = "The specified path was not found."; break;
        case 5: texto = "The operating system denied\naccess to the specified file."; break;
        case 8: texto = "There was not enough memory to complete the operation."; break;
        case 11: texto = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
        case 26: texto = "A sharing violation occurred. "; break;
        case 27: texto = "The filename association is\nincomplete or invalid."; break;
        case 28: texto = "The DDE transaction could not\nbe completed because the request timed out."; break;
        case 29: texto = "The DDE transaction failed."; break;
        case 30:
            texto = "The DDE transaction could not\nbe completed because other DDE transactions\n"
                    "were being processed.";
            break;
        case 31: texto = "There is no application associated\nwith the given filename extension."; break;
        case 32: texto = "The specified dynamic-link library was not found."; break;
        default: texto = "Unknown Error (" + std::to_string(codigo) + ") occurred."; break;
    }
    return "Unable to open hyperlink:\n\n" + texto;
}

void ModeloHyperLink::ReportError(int codigo) {
    CaixaMensagem caixa;
    caixa.texto = TextoErro(codigo);
    caixa.titulo = GetNomeProduto(PRODUTO_PAF);
    caixa.estilo = MB_OK | MB_ICONERROR;
    Apresentador::Atual().Mostra(caixa);
}
