/*
 * Fills the list's map cache from the data connection in two ways: a batch read of light records
 * for the lines, and a whole read of one map that replaces its cached copy. Both compare the keys
 * of the answer with those asked for, never trusting its order or length. Without a routine object
 * nothing is read.
 */
#include "vbresumo/logica/RegistroQHDadosMapaResumo.h"

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/T_Lista.h"

namespace {

constexpr const char* kFonte = "VbResumoRegistro";
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr int32_t kServidor = 1156;

}  // namespace

long CRegistroQHDadosMapaResumo::CarregaRegistros(int quantidade, const uint64_t* chaves,
                                                  CMyQHDadosMapaResumo* registros) {
    if (!m_rotinas || quantidade <= 0) return 0;
    T_Lista<CQHDadosMapaResumo> lista;
    const long status = m_rotinas->GetConexoes()->LePonteirosMapaResumo(
        static_cast<uint32_t>(quantidade), chaves, &lista, 1);
    // Only a negative status is fatal; an answer with fewer maps goes on to the matching below.
    if (status < 0)
        ReportaErroFatal(static_cast<uint32_t>(status), 382833, kServidor, kFonte, 46, kCompilacao);
    // Matched by key, so a short answer never shifts a map onto another key.
    for (int i = 0; i < quantidade; ++i) {
        CMyQHDadosMapaResumo* destino = &registros[i];
        bool achado = false;
        for (int j = 0; j < lista.GetQuantidade() && !achado; ++j) {
            if (lista.GetRef(j).GetChaveCompostaMapaResumo() != chaves[i]) continue;
            // The cast assigns the base record alone, leaving whatever the derived class adds
            // untouched.
            static_cast<CQHDadosMapaResumo&>(*destino) = lista.GetRef(j);
            achado = true;
        }
        if (achado) continue;
        // Clearing comes before the key is set, or the key would be wiped too.
        destino->Limpar();
        destino->SetChaveCompostaMapaResumo(chaves[i]);
    }
    return status;
}

bool CRegistroQHDadosMapaResumo::RecarregaRegistro(int posicao) {
    if (!m_rotinas) return false;
    // A position outside the list becomes key 0, which the loop below refuses, so the result is
    // false.
    const uint64_t chave = posicao >= 0 && posicao < GetQuantidade() ? GetChavePosicao(posicao) : 0;
    T_Lista<CQHDadosMapaResumo> lista;
    const long status = m_rotinas->GetConexoes()->LePonteirosMapaResumo(1, &chave, &lista, 0xFFFF);
    if (status < 0)
        ReportaErroFatal(static_cast<uint32_t>(status), 382825, kServidor, kFonte, 32, kCompilacao);
    for (int j = 0; j < lista.GetQuantidade(); ++j) {
        if (lista.GetRef(j).GetChaveCompostaMapaResumo() != chave || chave == 0) continue;
        CMyQHDadosMapaResumo mapa;
        static_cast<CQHDadosMapaResumo&>(mapa) = lista.GetRef(j);
        // The cached copy is found by key, not by position.
        SubstituiRegistro(chave, mapa);
        return true;
    }
    return false;
}
