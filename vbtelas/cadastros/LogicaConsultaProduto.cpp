/*
 * Keeps a list of product pointers that starts as a copy of the caller's and is replaced by each
 * server search. Consulta needs SetConexoes first, while Prepara needs only the caller's list.
 * Escolhe picks from the list as it stands after the last of these calls.
 */
#include "vbtelas/cadastros/LogicaConsultaProduto.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/cadastros/LogicaConsultaLista.h"

namespace {
constexpr uint32_t kSemMemoria = 0x8007000Eu;  // E_OUTOFMEMORY
constexpr size_t kCaracteresReferencia = 18;
// The size field is 16 bits wide, so a longer text is cut.
constexpr size_t kMaximoTexto = 0xFFFE;
}  // namespace

void CQHLogicaConsultaProduto::MontaFiltro(const std::string& texto,
                                          _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                          std::vector<char>& buffer) {
    std::memset(&filtro, 0, sizeof filtro);
    buffer.clear();
    if (texto.empty()) return;
    // The limit leaves room for the final zero: 0xFFFE + 1 = 0xFFFF still fits the 16-bit size.
    const size_t tamanho = std::min(texto.size(), kMaximoTexto);
    buffer.assign(tamanho + 1, '\0');
    std::memcpy(buffer.data(), texto.data(), tamanho);
    filtro.TamanhoNome = static_cast<uint16_t>(tamanho + 1);
    // A text of 20 characters gives TamanhoNome 21 and its first 18 characters here; shorter ones
    // are padded by the zeroed structure.
    std::memcpy(filtro.ReferenciaPrincipal, texto.data(), std::min(tamanho, kCaracteresReferencia));
    filtro.NomeProdutoServico = buffer.data();
}

void CQHLogicaConsultaProduto::Prepara() {
    // With the own list as its source, clearing it would lose the records before they are copied.
    if (m_origem == &m_propria) return;
    m_propria.RemoveTodos();
    if (m_origem)
        for (int i = 0; i < m_origem->GetQuantidade(); ++i) m_propria.Adiciona(m_origem->GetRef(i));
}

std::string CQHLogicaConsultaProduto::Contagem() const { return TextoContagem(Quantidade()); }

bool CQHLogicaConsultaProduto::Consulta(const std::string& texto) {
    m_propria.RemoveTodos();
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro;
    // Declared outside the try block because the filter points into it during the search.
    std::vector<char> buffer;
    try {
        MontaFiltro(texto, filtro, buffer);
    } catch (const std::bad_alloc&) {
        ReportaErroFatal(kSemMemoria, 408191, 1152, "QHConsultaProdutoServicoDlg", 164, __DATE__);
    }
    const long s = m_conexoes->BuscaPonteirosProdutoServico(filtro, &m_propria);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 408204,
                         static_cast<int32_t>(m_conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHConsultaProdutoServicoDlg", 176, __DATE__);
    return m_propria.GetQuantidade() > 0;
}

uint32_t CQHLogicaConsultaProduto::Escolhe(long indice) {
    // GetRef runs before the assignment, so an index past the end leaves the previous result in
    // place.
    const uint32_t p = indice < 0 ? 0 : m_propria.GetRef(static_cast<int>(indice));
    m_resultado = p;
    return p;
}

// A 0 can also be the unit's real number of decimals, so callers can't tell it from a failed read.
uint8_t CasasDecimaisProduto(CQHBufferDados* conexoes, uint32_t ponteiroProduto) {
    if (ponteiroProduto == 0 || conexoes == nullptr) return 0;
    CQHDadosProdutoServico produto;
    if (conexoes->LeProdutoServico(ponteiroProduto, &produto, 1) < 0) return 0;
    CQHDadosUnidadeMedida unidade;
    if (conexoes->LeUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) return 0;
    return unidade.GetCasasDecimais();
}
