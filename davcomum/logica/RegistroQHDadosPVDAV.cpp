/*
 * Fills the list's record cache from the data layer. LeRegistros reads a block of keys without
 * their parts, and RecarregaRegistro reads one selected record whole and puts it in place of the
 * cached one. Both need SetConexao first; without a connection they do nothing. A negative status
 * goes to Fatal, which does not return.
 */
#include "davcomum/logica/RegistroQHDadosPVDAV.h"

#include "framework/QHZVFCException.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {

// The records without items, instalments, message, log or service data.
constexpr uint16_t kSemPartes = 1;
constexpr uint16_t kTodasPartes = 0xFFFF;

}  // namespace

void CRegistroQHDadosPVDAV::Fatal(long status, const FatalPVDAV& fatal) {
    // A fixed component of the program wins; 0 takes the server code of the connection's last
    // error.
    const int32_t componente =
        fatal.componente != 0
            ? fatal.componente
            : static_cast<int32_t>(m_conexao->GetUltimoErro()->GetCodigoServidor());
    ReportaErroFatal(static_cast<uint32_t>(status), fatal.numero, componente,
                     m_programa->fonteRegistro, fatal.linha, kCompilacaoFramework);
}

long CRegistroQHDadosPVDAV::LeRegistros(int quantidade, const uint64_t* chaves,
                                        CMyQHDadosPVDAV* registros) {
    if (!m_conexao || quantidade <= 0) return 0;
    T_Lista<CQHDadosPVDAV> lista;
    const long status =
        m_conexao->LePonteirosPVDAV(static_cast<uint32_t>(quantidade), chaves, &lista, kSemPartes);
    if (status < 0) Fatal(status, m_programa->leRegistros);
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosPVDAV& lido = lista.GetRef(i);
        for (int j = 0; j < quantidade; ++j) {
            // The answer may be shorter than the request or in another order, so records are
            // matched by key, not by index. Key 0 marks a slot that is never filled, and a
            // repeated key fills only its first slot.
            if (chaves[j] != 0 && chaves[j] == lido.GetChaveCompostaPVDAV()) {
                registros[j].Copiar(&lido);
                break;
            }
        }
    }
    return 0;
}

bool CRegistroQHDadosPVDAV::RecarregaRegistro(int posicao) {
    if (!m_conexao) return false;
    // A position outside the list becomes key 0 and ends in the same refusal as an empty slot.
    const uint64_t chave = posicao >= 0 && posicao < GetQuantidade() ? GetChavePosicao(posicao) : 0;
    if (chave == 0) return false;
    T_Lista<CQHDadosPVDAV> lista;
    const long status = m_conexao->LePonteirosPVDAV(1, &chave, &lista, kTodasPartes);
    if (status < 0) Fatal(status, m_programa->recarrega);
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        if (lista.GetRef(i).GetChaveCompostaPVDAV() != chave) continue;
        CMyQHDadosPVDAV registro;
        registro.Copiar(&lista.GetRef(i));
        SubstituiRegistro(chave, registro);
        return true;
    }
    return false;
}
