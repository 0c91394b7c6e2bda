/*
 * Converts an invoice and its four lists (items, instalments, NFe messages and DANFE bytes) to and
 * from a flat struct, and maps status and emission codes. Each list needs a matching step in
 * flattening, rebuilding, releasing, clearing, copying and comparing, so a fifth list would have
 * to be added to all six.
 */
#include "vbnucleo/registros/QHDadosNotaFiscal.h"

CQHDadosNotaFiscal::~CQHDadosNotaFiscal() = default;

// Expects characters, not numbers: '2' (byte 50) gives 4, while the number 2 falls to the default
// and gives 0.
uint8_t CQHDadosNotaFiscal::GetCodigoSituacaoNotaFiscal(uint8_t situacao) {
    switch (situacao) {
        case 'S':
            return 2;  // cancelled
        case '2':
            return 4;  // denied
        case '4':
            return 5;  // number voided
        default:
            return 0;  // regular
    }
}

// Takes plain numbers, unlike the status mapping above: 1 gives "Normal", but the character '1'
// gives an empty text, as does any unknown type.
std::string CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(uint8_t tipo) {
    switch (tipo) {
        case 1:
            return "Normal";
        case 2:
            return "Contingência FS";
        case 3:
            return "Contingência SCAN";
        case 4:
            return "Contingência DPEC";
        case 5:
            return "Contingência FS-DA";
        default:
            return "";
    }
}

void CQHDadosNotaFiscal::CopiarPara(Dados* destino) const {
    // The struct copy leaves every count 0 and pointer null, so a list that
    // does not fit its count frees exactly the arrays made before it.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, Item, QuantidadeItem, ListaItem);
        VB_LISTA_PARA(destino, Fatura, QuantidadeFatura, ListaFatura);
        VB_LISTA_PARA(destino, MensagemNFe, QuantidadeMensagemNFe, ListaMensagemNFe);
        VB_LISTA_PARA(destino, BytesDANFE, QuantidadeBytesDANFE, ListaBytesDANFE);
    } catch (...) {
        // Must come before the rethrow, as the caller receives an exception and no finished copy
        // to release.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosNotaFiscal::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Drops the caller's counts and array addresses, which the base step copied along with the
    // struct.
    VB_LISTA_ZERA(QuantidadeItem, ListaItem);
    VB_LISTA_ZERA(QuantidadeFatura, ListaFatura);
    VB_LISTA_ZERA(QuantidadeMensagemNFe, ListaMensagemNFe);
    VB_LISTA_ZERA(QuantidadeBytesDANFE, ListaBytesDANFE);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Item, QuantidadeItem, ListaItem);
    VB_LISTA_DE(origem, Fatura, QuantidadeFatura, ListaFatura);
    VB_LISTA_DE(origem, MensagemNFe, QuantidadeMensagemNFe, ListaMensagemNFe);
    VB_LISTA_DE(origem, BytesDANFE, QuantidadeBytesDANFE, ListaBytesDANFE);
}

// Also runs on half-filled copies from CopiarPara, where lists not reached yet are still 0 and
// null.
void CQHDadosNotaFiscal::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosNotaFiscalItem, QuantidadeItem, ListaItem);
    VB_LISTA_LIBERA(copia, CQHDadosNotaFiscalFatura, QuantidadeFatura, ListaFatura);
    VB_LISTA_LIBERA(copia, CQHDadosNotaFiscalMensagemNFe, QuantidadeMensagemNFe, ListaMensagemNFe);
    VB_LISTA_LIBERA(copia, unsigned char, QuantidadeBytesDANFE, ListaBytesDANFE);
}

void CQHDadosNotaFiscal::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaItem.RemoveTodos();
    m_listaFatura.RemoveTodos();
    m_listaMensagemNFe.RemoveTodos();
    m_listaBytesDANFE.RemoveTodos();
}

void CQHDadosNotaFiscal::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outra = dynamic_cast<const CQHDadosNotaFiscal*>(origem);
    // Self-copy, null and other record types end here, before anything changes.
    if (outra == nullptr || outra == this) return;
    CQHDadosReg::OnCopiar(outra);
    m_listaItem = outra->m_listaItem;
    m_listaFatura = outra->m_listaFatura;
    m_listaMensagemNFe = outra->m_listaMensagemNFe;
    m_listaBytesDANFE = outra->m_listaBytesDANFE;
}

bool CQHDadosNotaFiscal::OnIgual(const CQHDadosRegBase* outro) const {
    auto* nota = dynamic_cast<const CQHDadosNotaFiscal*>(outro);
    // The null test must stay first, since the later terms use nota.
    return nota != nullptr && CQHDadosReg::OnIgual(nota) &&
           T_Lista<CQHDadosNotaFiscalItem>::Igual(&m_listaItem, &nota->m_listaItem) &&
           T_Lista<CQHDadosNotaFiscalFatura>::Igual(&m_listaFatura, &nota->m_listaFatura) &&
           T_Lista<CQHDadosNotaFiscalMensagemNFe>::Igual(&m_listaMensagemNFe,
                                                         &nota->m_listaMensagemNFe) &&
           T_Lista<unsigned char>::Igual(&m_listaBytesDANFE, &nota->m_listaBytesDANFE);
}
