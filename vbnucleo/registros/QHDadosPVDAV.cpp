/*
 * Formats and updates a document's situation bits, and moves a document between its object form
 * and a flat struct with counts and raw arrays. CopiarPara builds the flat form, LiberaCopia
 * releases it and CopiarDe rebuilds the object from one. The clearing, copying and comparing
 * overrides add the lists and texts to the base class's work, so a new list or text must be added
 * to all six of these methods.
 */
#include "vbnucleo/registros/QHDadosPVDAV.h"

CQHDadosPVDAV::~CQHDadosPVDAV() = default;

std::string CQHDadosPVDAV::FormataSituacao(uint8_t situacao, uint8_t tipoPVDAV) {
    // Tests for equality, not for the bit: 3 goes on to the table, where bit 1 has no tag, and
    // gives "IMP".
    if (situacao == kSituacaoPendente) return "Pendente";
    struct Etiqueta {
        uint8_t bit;
        const char* texto;
    };
    // Table order sets the order of the tags: 18 gives "IMP-CANC" on a pre-sale and "IMP-REC" on
    // the other types.
    const Etiqueta etiquetas[] = {
        {kSituacaoImpresso, "IMP-"},
        {kSituacaoPDF, "PDF-"},
        {kSituacaoCupomFiscal, "CF-"},
        {kSituacaoCanceladoRecebido, tipoPVDAV == kTipoPV ? "CANC-" : "REC-"},
        {kSituacaoSubstituido, "SUBS-"},
        {kSituacaoREDZ, "REDZ-"},
        {kSituacaoMESC, "MESC-"},
    };
    std::string texto;
    for (const Etiqueta& etiqueta : etiquetas) {
        if ((situacao & etiqueta.bit) != 0) texto += etiqueta.texto;
    }
    // Each tag brings its own dash, so the last one has to be trimmed: 6 builds "IMP-PDF-" and
    // returns its first 7 characters.
    const std::size_t inicio = texto.find_first_not_of('-');
    // With no tag found inicio is npos, and substr would throw std::out_of_range.
    if (inicio == std::string::npos) return std::string();
    return texto.substr(inicio, texto.find_last_not_of('-') - inicio + 1);
}

uint8_t CQHDadosPVDAV::AlteraSituacao(uint8_t situacao, uint8_t bits, uint8_t valor) {
    unsigned nova = situacao & ~unsigned{kSituacaoPendente};
    nova = valor != 0 ? (nova | bits) : (nova & ~unsigned{bits});
    // Setting bit 2 on 1 gives 2, not 3; clearing bit 2 on 2 leaves 0, which goes back to 1.
    return nova == 0 ? kSituacaoPendente : static_cast<uint8_t>(nova);
}

void CQHDadosPVDAV::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, InfoOS, QuantidadeInfoOS, ListaInfoOS);
        VB_LISTA_PARA(destino, Item, QuantidadeItem, ListaItem);
        VB_LISTA_PARA(destino, Parcela, QuantidadeParcela, ListaParcela);
        VB_LISTA_PARA(destino, Log, QuantidadeLog, ListaLog);
        VB_TEXTO_PARA(destino, m_textoMensagem, TamanhoMensagem, Mensagem);
        VB_TEXTO_PARA(destino, m_textoTitulo, TamanhoTitulo, Titulo);
    } catch (...) {
        // Frees the lists filled before the failing one; members not reached are still empty, so
        // releasing all six pairs is valid.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosPVDAV::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The incoming counts and pointers belong to the caller's copy and must not stay in this
    // record. The lists are rebuilt from origem, so zeroing first loses nothing.
    VB_LISTA_ZERA(QuantidadeInfoOS, ListaInfoOS);
    VB_LISTA_ZERA(QuantidadeItem, ListaItem);
    VB_LISTA_ZERA(QuantidadeParcela, ListaParcela);
    VB_LISTA_ZERA(QuantidadeLog, ListaLog);
    VB_TEXTO_ZERA(TamanhoMensagem, Mensagem);
    VB_TEXTO_ZERA(TamanhoTitulo, Titulo);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, InfoOS, QuantidadeInfoOS, ListaInfoOS);
    VB_LISTA_DE(origem, Item, QuantidadeItem, ListaItem);
    VB_LISTA_DE(origem, Parcela, QuantidadeParcela, ListaParcela);
    VB_LISTA_DE(origem, Log, QuantidadeLog, ListaLog);
    VB_TEXTO_DE(origem, m_textoMensagem, Mensagem);
    VB_TEXTO_DE(origem, m_textoTitulo, Titulo);
}

// Must cover the same pairs that CopiarPara fills, or an array would leak.
void CQHDadosPVDAV::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVInfoOS, QuantidadeInfoOS, ListaInfoOS);
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVItem, QuantidadeItem, ListaItem);
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVParcela, QuantidadeParcela, ListaParcela);
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVLog, QuantidadeLog, ListaLog);
    VB_TEXTO_LIBERA(copia, TamanhoMensagem, Mensagem);
    VB_TEXTO_LIBERA(copia, TamanhoTitulo, Titulo);
}

void CQHDadosPVDAV::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaInfoOS.RemoveTodos();
    m_listaItem.RemoveTodos();
    m_listaParcela.RemoveTodos();
    m_listaLog.RemoveTodos();
    m_textoMensagem.clear();
    m_textoTitulo.clear();
}

void CQHDadosPVDAV::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosPVDAV*>(origem);
    // A null origin or another record type fails the cast and leaves this record unchanged, as
    // does copying onto itself.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaInfoOS = outro->m_listaInfoOS;
    m_listaItem = outro->m_listaItem;
    m_listaParcela = outro->m_listaParcela;
    m_listaLog = outro->m_listaLog;
    m_textoMensagem = outro->m_textoMensagem;
    m_textoTitulo = outro->m_textoTitulo;
}

bool CQHDadosPVDAV::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosPVDAV*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosPVDAVInfoOS>::Igual(&m_listaInfoOS, &registro->m_listaInfoOS) &&
           T_Lista<CQHDadosPVDAVItem>::Igual(&m_listaItem, &registro->m_listaItem) &&
           T_Lista<CQHDadosPVDAVParcela>::Igual(&m_listaParcela, &registro->m_listaParcela) &&
           T_Lista<CQHDadosPVDAVLog>::Igual(&m_listaLog, &registro->m_listaLog) &&
           m_textoMensagem == registro->m_textoMensagem && m_textoTitulo == registro->m_textoTitulo;
}
