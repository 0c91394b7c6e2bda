/*
 * Turns a received invoice record, whose five lists arrive as counts and pointers to blocks, into
 * an object that holds those lists itself. CopiarDe only reads the blocks; LiberaCopia frees them
 * afterwards, so it has to be called second. A further list needs a line in each of the methods
 * here, or it would be leaked, survive a clear, or be ignored by copies and comparisons.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosNotaFiscal::~CQHVQDadosNotaFiscal() = default;

void CQHVQDadosNotaFiscal::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    // Brings the scalar fields over together with the sender's counts and pointers. All five pairs
    // are then zeroed in this object, so it keeps no address of a block that is freed later. The
    // lists are filled from recebido, which still has the original pairs.
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeProduto, ListaProduto);
    VQ_LISTA_ZERA(QuantidadeServico, ListaServico);
    VQ_LISTA_ZERA(QuantidadeFatura, ListaFatura);
    VQ_LISTA_ZERA(QuantidadeMensagemNFe, ListaMensagemNFe);
    VQ_LISTA_ZERA(QuantidadeBytesDANFE, ListaBytesDANFE);
    VQ_LISTA_DE(&recebido, Produto, QuantidadeProduto, ListaProduto);
    VQ_LISTA_DE(&recebido, Servico, QuantidadeServico, ListaServico);
    VQ_LISTA_DE(&recebido, Fatura, QuantidadeFatura, ListaFatura);
    VQ_LISTA_DE(&recebido, MensagemNFe, QuantidadeMensagemNFe, ListaMensagemNFe);
    VQ_LISTA_DE(&recebido, BytesDANFE, QuantidadeBytesDANFE, ListaBytesDANFE);
}

// Static because it works on the record that was received, not on an object built from it.
void CQHVQDadosNotaFiscal::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeProduto, ListaProduto);
    VQ_LISTA_LIBERA(copia, QuantidadeServico, ListaServico);
    VQ_LISTA_LIBERA(copia, QuantidadeFatura, ListaFatura);
    VQ_LISTA_LIBERA(copia, QuantidadeMensagemNFe, ListaMensagemNFe);
    VQ_LISTA_LIBERA(copia, QuantidadeBytesDANFE, ListaBytesDANFE);
}

void CQHVQDadosNotaFiscal::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaProduto.RemoveTodos();
    m_listaServico.RemoveTodos();
    m_listaFatura.RemoveTodos();
    m_listaMensagemNFe.RemoveTodos();
    m_listaBytesDANFE.RemoveTodos();
}

void CQHVQDadosNotaFiscal::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosNotaFiscal*>(origem);
    // Null, another type or the object itself changes nothing.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaProduto = outro->m_listaProduto;
    m_listaServico = outro->m_listaServico;
    m_listaFatura = outro->m_listaFatura;
    m_listaMensagemNFe = outro->m_listaMensagemNFe;
    m_listaBytesDANFE = outro->m_listaBytesDANFE;
}

bool CQHVQDadosNotaFiscal::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosNotaFiscal*>(outro);
    // The null test comes first because the rest reads through registro; the lists are compared
    // only when the base finds the records equal.
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosNotaFiscalProduto>::Igual(&m_listaProduto,
                                                       &registro->m_listaProduto) &&
           T_Lista<CQHVQDadosNotaFiscalServico>::Igual(&m_listaServico,
                                                       &registro->m_listaServico) &&
           T_Lista<CQHVQDadosNotaFiscalFatura>::Igual(&m_listaFatura, &registro->m_listaFatura) &&
           T_Lista<CQHVQDadosNotaFiscalMensagemNFe>::Igual(&m_listaMensagemNFe,
                                                           &registro->m_listaMensagemNFe) &&
           T_Lista<unsigned char>::Igual(&m_listaBytesDANFE, &registro->m_listaBytesDANFE);
}
