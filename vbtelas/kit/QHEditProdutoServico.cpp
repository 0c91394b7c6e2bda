/*
 * Turns the edit's text into a product or service code, typed plainly or held in a scale barcode,
 * and works out the quantity such a barcode carries. The master record gives the barcode's layout,
 * and TestaBalanca must accept the text before GetCodigo or GetPesoCodigoBalanca cuts its parts
 * out. Procura takes its code from GetCodigo, so both kinds of text end in the same search.
 */
#include "vbtelas/kit/QHEditProdutoServico.h"

#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

constexpr uint16_t kDetalhe = 267;

std::string Apara(const std::string& t) {
    const auto i = t.find_first_not_of(" \t");
    // A blank text returns here, since substr would throw on a start of npos.
    if (i == std::string::npos) return {};
    return t.substr(i, t.find_last_not_of(" \t") - i + 1);
}

}  // namespace

// Setting the same type again keeps the text and the price table; a real change drops both, but
// keeps the branch.
void ModeloEditProdutoServico::SetTipoProdutoServico(uint8_t tipo) {
    if (tipo == m_tipo) return;
    m_tipo = tipo;
    m_tabela = 0;
    SetEstado(Vazio);
    SetTextoJanela("");
    SetStaticText();
}

// Each caller passes its own number and line, so a fatal report tells which of them failed.
CQHDadosMestre ModeloEditProdutoServico::LeMestre(int32_t numeroFatal, int32_t linha) {
    CQHDadosMestre mestre;
    // Asked at every leaving of the field and for each item: the facade's
    // copy, as the record changes only with the base's update.
    const long s = GetConexoes()->LeBufferMestre(&mestre);
    if (s < 0) ReportaFalha(s, numeroFatal, Fonte(), linha);
    return mestre;
}

// The text must have exactly the layout's length and begin with its prefix. With prefix "2" and
// parts of 5, 5 and 2 that is 13 characters, as in "2001230125007"; an empty prefix leaves the
// length alone to decide.
bool ModeloEditProdutoServico::TestaBalanca(const CQHDadosMestre& mestre) const {
    if (m_tipo == 'S' || !m_usaBalanca || !mestre.GetUtilizaBalanca()) return false;
    const std::string prefixo = mestre.GetIdentificadorCodigoBarras();
    const size_t tamanho = prefixo.size() + mestre.GetQtdCodProdCodigoBarras() +
                           mestre.GetQtdInformacaoCodigoBarras() +
                           mestre.GetQtdVerificadorCodigoBarras();
    return m_texto.size() == tamanho && m_texto.compare(0, prefixo.size(), prefixo) == 0;
}

bool ModeloEditProdutoServico::EhCodigoBalanca() {
    return TestaBalanca(LeMestre(390330, __LINE__));
}

std::string ModeloEditProdutoServico::GetCodigo() {
    const std::string aparado = Apara(m_texto);
    // Written back before the test, because TestaBalanca and the cut below read m_texto and not
    // the trimmed copy.
    if (aparado != m_texto) SetTextoJanela(aparado);
    const CQHDadosMestre mestre = LeMestre(389242, __LINE__);
    if (!TestaBalanca(mestre)) return m_texto;
    std::string codigo =
        m_texto.substr(mestre.GetIdentificadorCodigoBarras().size(), mestre.GetQtdCodProdCodigoBarras());
    // Type 0 drops leading zeros, "00123" giving "123"; a code of zeros alone becomes empty.
    if (mestre.GetTipoCodProdCodigoBarras() == 0) codigo.erase(0, codigo.find_first_not_of('0'));
    return codigo;
}

bool ModeloEditProdutoServico::GetPesoCodigoBalanca(CURRENCY& quantidade,
                                                    uint32_t ponteiroTabelaPreco) {
    quantidade = CURRENCY{};
    const CQHDadosMestre mestre = LeMestre(389251, __LINE__);
    if (!TestaBalanca(mestre)) return false;
    const std::string informacao =
        m_texto.substr(mestre.GetIdentificadorCodigoBarras().size() + mestre.GetQtdCodProdCodigoBarras(),
                       mestre.GetQtdInformacaoCodigoBarras());
    const CURRENCY valor = ConverteTextoCasasParaValor(informacao, mestre.GetQtdDecimaisCodigoBarras());
    // Unless the type is 1, the information is the quantity itself. For type 1 it is a price:
    // "01250" with 2 decimals is 12.50, which at a unit price of 10.00 gives 1.25.
    if (mestre.GetTipoInformacaoCodigoBarras() != 1) {
        quantidade = valor;
        return true;
    }
    CQHDadosProdutoServico produto;
    const uint32_t ponteiro = GetPosicao(&produto);
    CQHDadosTabelaPrecoValor preco;
    if (GetConexoes()->GetPrecoUnitarioVenda(m_filial, ponteiro, ponteiroTabelaPreco, &preco) < 0)
        return false;
    // A zero unit price (or a quotient out of range) gives no quantity.
    if (!DivideValor(valor, preco.GetVlrUnitarioAplicado(), quantidade)) {
        quantidade = CURRENCY{};
        return false;
    }
    return true;
}

long ModeloEditProdutoServico::Le(uint32_t ponteiro, CQHDadosProdutoServico* r) {
    return GetConexoes()->LeProdutoServico(ponteiro, r, kDetalhe);
}

// The text passed in is ignored: GetCodigo reads the edit's own.
long ModeloEditProdutoServico::Procura(const std::string&, CQHDadosProdutoServico* r, bool) {
    const std::string codigo = GetCodigo();
    return GetConexoes()->ExisteProdutoServico(m_tipo, codigo, r, kDetalhe);
}

long ModeloEditProdutoServico::Busca(T_Lista<CQHDadosProdutoServico>*) { return 0; }

// The dialog gets the address of a member list, so the model must outlive its use.
long ModeloEditProdutoServico::Lista(ConsultaTela& consulta) {
    m_ponteiros.RemoveTodos();
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.TipoProdutoServico = m_tipo;
    const long s = GetConexoes()->BuscaPonteirosProdutoServico(filtro, &m_ponteiros);
    consulta.lista = &m_ponteiros;
    consulta.ponteiroFilial = m_filial;
    consulta.ponteiroTabelaPreco = m_tabela;
    return s;
}
