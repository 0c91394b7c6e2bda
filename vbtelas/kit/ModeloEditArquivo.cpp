/*
 * Lets a path be chosen, dropped or typed, and decides whether it exists in the way the edit's
 * settings ask. FazConsulta passes those settings to the escolhe callback and reports whether the
 * path really changed. Existe records its verdict in m_naoEncontrado, which MandaMensagem reads
 * afterwards to decide on the warning, so the check has to run before the message.
 */
#include "vbtelas/kit/ModeloEditArquivo.h"

#include <strings.h>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

std::string Apara(const std::string& t) {
    const auto i = t.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    return t.substr(i, t.find_last_not_of(" \t") - i + 1);
}

// The help folder without its last component, keeping the separator.
std::string PaiDaAjuda() {
    std::string ajuda = GetDiretorioAjuda();
    while (!ajuda.empty() && ajuda.back() == '/') ajuda.pop_back();
    // With trailing separators gone, "/opt/vb/ajuda" is cut after its last "/" and gives
    // "/opt/vb/". A name without a separator gives an empty string.
    const auto barra = ajuda.rfind('/');
    return barra == std::string::npos ? std::string() : ajuda.substr(0, barra + 1);
}

}  // namespace

ModeloEditArquivo::ModeloEditArquivo() : m_diretorioPadrao(PaiDaAjuda()) {}

void ModeloEditArquivo::SetDiretorioPadrao(const std::string& pasta) {
    m_diretorioPadrao = pasta;
    // An empty folder stays empty; appending to it would turn it into the root "/".
    if (!m_diretorioPadrao.empty() && m_diretorioPadrao.back() != '/') m_diretorioPadrao += '/';
}

bool ModeloEditArquivo::DiretorioExiste(const std::string& caminho) {
    return sistemaarquivos::PastaExiste(caminho);
}

bool ModeloEditArquivo::FazConsulta() {
    const std::string antes = Apara(m_texto);
    // Calling an empty std::function throws, so without a chooser the text simply stays as it is.
    if (escolhe) {
        PedidoArquivo pedido;
        pedido.pasta = m_pasta;
        pedido.salvar = m_tipo == kTipoSalvar;
        pedido.deveExistir = m_consistir;
        pedido.extensao = m_extensao;
        pedido.filtro = m_filtro;
        pedido.diretorioInicial = m_diretorioPadrao;
        if (const auto escolhido = escolhe(pedido)) {
            const std::string caminho = escolhido->substr(0, kTamanhoMaximoCaminho);
            // An empty answer is ignored when browsing for a folder, but in file mode it empties
            // the edit.
            if (!m_pasta || !caminho.empty()) {
                SetTextoJanela(caminho);
                TextoAlterado();
            }
        }
    }
    const std::string depois = Apara(m_texto);
    SetStaticText();
    // Sizes are compared first, so one length serves both strings in strncasecmp. A path differing
    // only in case counts as unchanged.
    return !(antes.size() == depois.size() &&
             strncasecmp(antes.c_str(), depois.c_str(), antes.size()) == 0);
}

bool ModeloEditArquivo::Existe(const std::string& texto) {
    m_naoEncontrado = false;
    // With checking off or in save mode every path passes, because a file to be saved need not
    // exist yet.
    if (m_consistir && m_tipo != kTipoSalvar) {
        if (m_pasta)
            m_naoEncontrado = !DiretorioExiste(texto);
        else
            m_naoEncontrado = !(sistemaarquivos::ArquivoComum(texto) || DiretorioExiste(texto));
    }
    return !m_naoEncontrado;
}

void ModeloEditArquivo::MandaMensagem() {
    if (m_naoEncontrado) MostraMensagem(nullptr, 274, MB_OK | MB_ICONWARNING);
}

void ModeloEditArquivo::SetPosicao(uint32_t ponteiro) {
    if (ponteiro != 0) return;
    SetEstado(Vazio);
    SetTextoJanela("");
    SetStaticText();
}

void ModeloEditArquivo::SoltaArquivos(const std::vector<std::string>& caminhos) {
    if (caminhos.empty()) return;
    // Only the first path is used, cut to the same maximum as a chosen one.
    SetText(caminhos.front().substr(0, kTamanhoMaximoCaminho));
}
