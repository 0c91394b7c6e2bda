#pragma once
// What every tax-authority file function does once its request is checked:
// runs one generator on the caller's data connection and answers the
// message to show. Included by those functions' sources only.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"
#include "vbnucleo/sped/ResultadoArquivoFiscal.h"

// The message of the first period check that fails, 0 when none does:
// 353 no initial date, 354 no final date, 109 a date that is no day of the
// calendar, 148 final date before the initial one (yyyymmdd).
inline uint32_t RecusaPeriodo(uint32_t dataInicial, uint32_t dataFinal) {
    if (dataInicial == 0) return 353;
    if (dataFinal == 0) return 354;
    return RecusaDatasPeriodo(dataInicial, dataFinal);
}

// The message of the first EFD request check that fails, 0 when none does:
// 390 a profile other than 'A' or 'B', 391 a purpose other than 0 or 1.
inline uint32_t RecusaPerfil(uint8_t perfil, uint8_t finalidade) {
    if (perfil != 'A' && perfil != 'B') return 390;
    if (finalidade > 1) return 391;
    return 0;
}

// Initialises a TGerador with empresa, usuario and sessao, hands it conexoes
// (the caller's, not owned) and runs GerarArquivo(parametros...). 191 with
// the file name when made; otherwise `falha`, with causa the message the
// generation left in the connection's error record (0 none; the record is
// cleared first, so the cause is always this generation's).
template <class TGerador, class... TParametros>
ResultadoArquivoFiscal GeraArquivoFiscal(CQHBufferDados* conexoes, const std::string& empresa,
                                         uint32_t usuario, int32_t sessao, uint32_t falha,
                                         const TParametros&... parametros) {
    ResultadoArquivoFiscal r;
    r.mensagem = falha;
    TGerador gerador;
    if (gerador.Inicializa(empresa, usuario, sessao) < 0) return r;
    gerador.SetConexoes(conexoes);
    conexoes->GetUltimoErro()->Limpar();
    if (!gerador.GerarArquivo(parametros...)) {
        r.causa = conexoes->GetUltimoErro()->GetCodigoErro();
        r.motivo = conexoes->GetUltimoErro()->GetMensagemErro();
        return r;
    }
    r.ok = true;
    r.mensagem = 191;
    r.nome = gerador.GetNomeArquivo();
    return r;
}
