/*
 * Looks up the invoice issued for a coupon and turns it into the texts and bytes the NF-e page
 * shows. Atualiza builds a filter from the coupon, queries the data layer and keeps a copy of the
 * first answer in m_nota; the text methods and BytesDANFE read from that copy alone. Until
 * Atualiza has found an invoice they work on a cleared one. The static helpers depend on their
 * arguments only.
 */
#include "vbnotas/logica/LogicaTabNFe.h"

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"

// The filter's layout as the ERP's query reads it.
static_assert(sizeof(_REG_QH_FILTRO_NOTA_FISCALPS) >= 26);
// A field that moves stops the build here instead of sending a shifted filter. The size above
// follows from the last offset: Opcoes starts at 20 and holds six switches, 20 + 6 = 26.
static_assert(offsetof(_REG_QH_FILTRO_NOTA_FISCALPS, ChaveMovimento) == 0);
static_assert(offsetof(_REG_QH_FILTRO_NOTA_FISCALPS, PonteiroFilial) == 8);
static_assert(offsetof(_REG_QH_FILTRO_NOTA_FISCALPS, DataInicial) == 12);
static_assert(offsetof(_REG_QH_FILTRO_NOTA_FISCALPS, DataFinal) == 16);
static_assert(offsetof(_REG_QH_FILTRO_NOTA_FISCALPS, Opcoes) == 20);

// The order has to match the cases of TextoMensagem, which picks a message's field by the same
// column index.
const char* const CLogicaTabNFe::kTitulos[kColunas] = {"Data", "Situação", "Descrição",
                                                       "Comentário"};

_REG_QH_FILTRO_NOTA_FISCALPS CLogicaTabNFe::FiltroNotaFiscal(const CQHDadosCupom& cupom,
                                                             uint32_t hoje) {
    // The braces zero the record, so the key stays 0 when the coupon has no link.
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    if (cupom.GetQuantidadeNotaFiscal() > 0)
        filtro.ChaveMovimento = cupom.GetRefNotaFiscal(0).GetChaveCompostaIntegracao();
    filtro.PonteiroFilial = 0;
    filtro.DataInicial = cupom.GetDataEmissao();
    filtro.DataFinal = hoje;
    // Starting at offset 20, the three ones land in bytes 22, 23 and 24.
    constexpr uint8_t kOpcoes[6] = {0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) filtro.Opcoes[i] = kOpcoes[i];
    return filtro;
}

void CLogicaTabNFe::Limpa() { m_nota.Limpar(); }

// The old invoice is cleared before anything can fail, so neither an error nor a coupon without a
// link leaves the last coupon's data on the page. A return of 0 does not prove that an invoice was
// found.
long CLogicaTabNFe::Atualiza(CQHAcesso* conexao, const CQHDadosCupom& cupom, uint32_t hoje) {
    Limpa();
    if (cupom.GetQuantidadeNotaFiscal() == 0 || conexao == nullptr) return 0;
    _REG_QH_FILTRO_NOTA_FISCALPS filtro = FiltroNotaFiscal(cupom, hoje);
    T_Lista<CQHDadosNotaFiscal> notas;
    const long r = conexao->BuscaListaNotaFiscal(&filtro, &notas);
    if (r < 0) return r;
    // Copied because the list ends with this method. Further invoices in the answer are ignored,
    // and an empty answer leaves m_nota cleared.
    if (notas.GetQuantidade() > 0) m_nota.Copiar(&notas.GetRef(0));
    return r;
}

std::string CLogicaTabNFe::TextoNumero() const {
    return FormataNumeroNF(m_nota.GetNumeroNotaFiscal());
}

std::string CLogicaTabNFe::TextoTipoEmissao() const {
    return GetTextoTipoEmissaoNFe(m_nota.GetTipoEmissaoNFe());
}

std::string CLogicaTabNFe::TextoCelula(int linha, int coluna) const {
    // Only the row is checked here; an unknown column gets its empty text from the default case of
    // TextoMensagem.
    if (linha < 0 || linha >= m_nota.GetQuantidadeMensagemNFe()) return {};
    return TextoMensagem(m_nota.GetRefMensagemNFe(linha), coluna);
}

std::string CLogicaTabNFe::TextoMensagem(const CQHDadosNotaFiscalMensagemNFe& m, int coluna) {
    switch (coluna) {
        case 0:
            return CQHDataEx(m.GetDataMensagem()).FormataData("/");
        case 1:
            return GetTextoStatusNFe(m.GetStatus());
        case 2:
            return m.GetDescricao();
        case 3:
            return m.GetComentario();
        default:
            return {};
    }
}

bool CLogicaTabNFe::PodeAtualizar(const CQHDadosCupom& cupom) {
    return cupom.GetSituacao() == CQHDadosCupom::kSituacaoNotaFiscal;
}

std::vector<uint8_t> CLogicaTabNFe::BytesDANFE() const {
    std::vector<uint8_t> bytes;
    // The count is only a reserve; an invoice without a DANFE gives an empty vector.
    bytes.reserve(static_cast<size_t>(m_nota.GetQuantidadeBytesDANFE()));
    for (int i = 0; i < m_nota.GetQuantidadeBytesDANFE(); ++i)
        bytes.push_back(m_nota.GetRefBytesDANFE(i));
    return bytes;
}

std::string CLogicaTabNFe::GetTextoStatusNFe(uint16_t status) {
    return CQHDadosNotaFiscalMensagemNFe::GetTextoStatusNFe(status);
}

std::string CLogicaTabNFe::GetTextoTipoEmissaoNFe(uint8_t tipo) {
    return CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(tipo);
}

std::string CLogicaTabNFe::TrocaExtensaoPDF(const std::string& caminho) {
    if (caminho.empty()) return {};
    // Only the last dot can start an extension, so "a.b.tmp" becomes "a.b.pdf".
    std::string::size_type ponto = caminho.rfind('.');
    if (ponto != std::string::npos) {
        // A slash after the last dot means that the file name has no dot. In
        // "/tmp/pasta.d/arquivo" the suffix is therefore appended, not put in place of
        // ".d/arquivo".
        const std::string::size_type barra = caminho.find('/', ponto);
        if (barra != std::string::npos) {
            // The dot is in a folder's name.
            if (barra == caminho.size() - 1) return caminho;
            ponto = std::string::npos;
        }
    }
    return (ponto == std::string::npos ? caminho : caminho.substr(0, ponto)) + ".pdf";
}

std::string CLogicaTabNFe::FormataNumeroNF(uint32_t numero) {
    // A number of more than six digits loses its last ones: 1234567 gives "123456".
    return FormataNumero64(6, static_cast<int64_t>(numero), true);
}
