/*
 * Turns a coupon into a flattened struct and back, and clears, copies and compares it. In the
 * object the lists and texts live in members and the struct's counts and pointers stay 0;
 * CopiarPara fills them in a copy with new arrays, CopiarDe rebuilds a coupon from such a copy and
 * LiberaCopia frees the arrays. A new list or text that crosses the interface needs a line in all
 * three, and in OnLimpar, OnCopiar and OnIgual as well.
 */
#include "vbnucleo/registros/QHDadosCupom.h"

CQHDadosCupom::~CQHDadosCupom() = default;

// Walks payments, then their payment methods, and stops at the first method with a card
// transaction. With a first payment without any and a second whose method holds one, the answer is
// true; with no payments it is false. Administrative transactions sit in another list and do not
// count.
bool CQHDadosCupom::ExistePagamentoTef() const {
    for (int p = 0; p < m_listaPagamento.GetQuantidade(); ++p) {
        const CQHDadosCupomPagamento& pagamento = m_listaPagamento.GetRef(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            if (pagamento.GetRefFormaPagamento(f).GetQuantidadeDadosTEF() > 0) return true;
        }
    }
    return false;
}

// Overwrites destino without freeing arrays it may already point to, so a struct that is used
// again goes through LiberaCopia first. destino must not be null.
void CQHDadosCupom::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    // Each step allocates, and a later one can throw on lack of memory or on a list too long for
    // its count; the arrays made before it are then known only to destino.
    try {
        VB_LISTA_PARA(destino, Item, QuantidadeItem, ListaItem);
        VB_LISTA_PARA(destino, Pagamento, QuantidadePagamento, ListaPagamento);
        VB_LISTA_PARA(destino, Cliente, QuantidadeCliente, ListaCliente);
        VB_LISTA_PARA(destino, NotaFiscal, QuantidadeNotaFiscal, ListaNotaFiscal);
        VB_LISTA_PARA(destino, ItemEspelho, QuantidadeItemEspelho, ListaItemEspelho);
        VB_TEXTO_PARA(destino, m_textoMensagem, TamanhoMensagem, Mensagem);
        VB_TEXTO_PARA(destino, m_textoMD5_Emissor, TamanhoMD5_Emissor, MD5_Emissor);
    } catch (...) {
        // Works on a half-filled copy because the members not reached yet are still 0 from the
        // base call.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupom::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base call copied the sender's counts and pointers along with the struct. They are zeroed
    // here, since those arrays belong to the sender; the lists are then built from origem, not
    // from this object's struct.
    VB_LISTA_ZERA(QuantidadeItem, ListaItem);
    VB_LISTA_ZERA(QuantidadePagamento, ListaPagamento);
    VB_LISTA_ZERA(QuantidadeCliente, ListaCliente);
    VB_LISTA_ZERA(QuantidadeNotaFiscal, ListaNotaFiscal);
    VB_LISTA_ZERA(QuantidadeItemEspelho, ListaItemEspelho);
    VB_TEXTO_ZERA(TamanhoMensagem, Mensagem);
    VB_TEXTO_ZERA(TamanhoMD5_Emissor, MD5_Emissor);
    // Comes after the zeroing, so a null origem also ends with the counts and pointers at 0.
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Item, QuantidadeItem, ListaItem);
    VB_LISTA_DE(origem, Pagamento, QuantidadePagamento, ListaPagamento);
    VB_LISTA_DE(origem, Cliente, QuantidadeCliente, ListaCliente);
    VB_LISTA_DE(origem, NotaFiscal, QuantidadeNotaFiscal, ListaNotaFiscal);
    VB_LISTA_DE(origem, ItemEspelho, QuantidadeItemEspelho, ListaItemEspelho);
    VB_TEXTO_DE(origem, m_textoMensagem, Mensagem);
    VB_TEXTO_DE(origem, m_textoMD5_Emissor, MD5_Emissor);
}

// Names the same five lists and two texts as CopiarPara; one filled there and left out here would
// leak.
void CQHDadosCupom::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosCupomItem, QuantidadeItem, ListaItem);
    VB_LISTA_LIBERA(copia, CQHDadosCupomPagamento, QuantidadePagamento, ListaPagamento);
    VB_LISTA_LIBERA(copia, CQHDadosCupomDadosCliente, QuantidadeCliente, ListaCliente);
    VB_LISTA_LIBERA(copia, CQHDadosCupomNotaFiscal, QuantidadeNotaFiscal, ListaNotaFiscal);
    VB_LISTA_LIBERA(copia, CQHDadosCupomEspelho, QuantidadeItemEspelho, ListaItemEspelho);
    VB_TEXTO_LIBERA(copia, TamanhoMensagem, Mensagem);
    VB_TEXTO_LIBERA(copia, TamanhoMD5_Emissor, MD5_Emissor);
}

void CQHDadosCupom::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_ultimaOperacaoRealizada = 0;
    m_numeroSequencialPVDAV = 0;
    m_cupomFiscalAberto = 0;
    m_emissaoConcluidaPVDAV = 0;
    m_infoEquipamento.clear();
    m_listaItem.RemoveTodos();
    m_listaPagamento.RemoveTodos();
    m_listaCliente.RemoveTodos();
    m_listaNotaFiscal.RemoveTodos();
    m_listaItemEspelho.RemoveTodos();
    m_textoMensagem.clear();
    m_textoMD5_Emissor.clear();
    m_listaTransacaoAdministrativaTEF.RemoveTodos();
}

void CQHDadosCupom::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupom*>(origem);
    // A null pointer or another record type fails the cast and changes nothing, and neither does
    // copying a coupon onto itself.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_ultimaOperacaoRealizada = outro->m_ultimaOperacaoRealizada;
    m_numeroSequencialPVDAV = outro->m_numeroSequencialPVDAV;
    m_cupomFiscalAberto = outro->m_cupomFiscalAberto;
    m_emissaoConcluidaPVDAV = outro->m_emissaoConcluidaPVDAV;
    m_infoEquipamento = outro->m_infoEquipamento;
    m_listaItem = outro->m_listaItem;
    m_listaPagamento = outro->m_listaPagamento;
    m_listaCliente = outro->m_listaCliente;
    m_listaNotaFiscal = outro->m_listaNotaFiscal;
    m_listaItemEspelho = outro->m_listaItemEspelho;
    m_textoMensagem = outro->m_textoMensagem;
    m_textoMD5_Emissor = outro->m_textoMD5_Emissor;
    m_listaTransacaoAdministrativaTEF = outro->m_listaTransacaoAdministrativaTEF;
}

// Compares single values and texts before the lists, so most work is skipped once one differs. The
// members of the issuing process count too: a coupon with m_cupomFiscalAberto at 1 is not equal to
// its own copy sent through CopiarPara and CopiarDe, where that member is back at 0.
bool CQHDadosCupom::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupom*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_ultimaOperacaoRealizada == registro->m_ultimaOperacaoRealizada &&
           m_numeroSequencialPVDAV == registro->m_numeroSequencialPVDAV &&
           m_cupomFiscalAberto == registro->m_cupomFiscalAberto &&
           m_emissaoConcluidaPVDAV == registro->m_emissaoConcluidaPVDAV &&
           m_textoMensagem == registro->m_textoMensagem &&
           m_textoMD5_Emissor == registro->m_textoMD5_Emissor &&
           m_infoEquipamento == registro->m_infoEquipamento &&
           T_Lista<CQHDadosCupomItem>::Igual(&m_listaItem, &registro->m_listaItem) &&
           T_Lista<CQHDadosCupomPagamento>::Igual(&m_listaPagamento, &registro->m_listaPagamento) &&
           T_Lista<CQHDadosCupomDadosCliente>::Igual(&m_listaCliente, &registro->m_listaCliente) &&
           T_Lista<CQHDadosCupomNotaFiscal>::Igual(&m_listaNotaFiscal,
                                                   &registro->m_listaNotaFiscal) &&
           T_Lista<CQHDadosCupomEspelho>::Igual(&m_listaItemEspelho,
                                                &registro->m_listaItemEspelho) &&
           T_Lista<CQHDadosCupomTEF>::Igual(&m_listaTransacaoAdministrativaTEF,
                                            &registro->m_listaTransacaoAdministrativaTEF);
}
