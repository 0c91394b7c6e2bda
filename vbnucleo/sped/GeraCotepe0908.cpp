/*
 * Refuses an EFD request at its first failing check, before any generator is built, and otherwise
 * hands it to GeraArquivoFiscal with 384 as the message for a failed generation.
 */
#include "vbnucleo/sped/GeraCotepe0908.h"

#include "vbnucleo/sped/GeraArquivoFiscal.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"

ResultadoCotepe0908 GeraCotepe0908(CQHBufferDados* conexoes, const std::string& empresa,
                                   uint32_t usuario, int32_t sessao,
                                   const CQHGeradorArquivoCotepe0908::REG_PARAMETROS& parametros) {
    ResultadoCotepe0908 r;
    if (parametros.PonteiroFilial == 0) {
        r.mensagem = 102;
    } else {
        r.mensagem = RecusaDatasPeriodo(parametros.DataInicial, parametros.DataFinal);
        // Reached only with valid, ordered dates: 20270101 to 20261231 would give 961 here, but
        // 148 has already been answered.
        if (r.mensagem == 0)
            r.mensagem = RecusaPeriodoMensal(parametros.DataInicial, parametros.DataFinal);
        if (r.mensagem == 0) r.mensagem = RecusaPerfil(parametros.Perfil, parametros.Finalidade);
    }
    if (r.mensagem != 0) return r;
    return GeraArquivoFiscal<CQHGeradorArquivoCotepe0908>(conexoes, empresa, usuario, sessao, 384,
                                                          parametros);
}
