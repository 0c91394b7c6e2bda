/*
 * Walks the integration files by month and tests the key, date, time, deleted flag and filler of
 * the records. Executa runs as a step inside the base class's group frame and asks for the
 * integration buffer first, so a failed start is reported before a file is read. The record
 * routine returns nothing: its findings go out through the base class.
 */
#include "vbnucleo/check/QHCheckIntegracao.h"

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferIntegracao.h"
#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"

// The records are copied byte for byte from disk, so a shifted field must fail the build.
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, DataIntegracao) == 8);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, HoraIntegracao) == 12);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, OperacaoIntegracaoECF) == 23);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, Reservado25) == 25);

long CQHCheckIntegracao::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Integracao, "INTEGRAÇÃO", [this]() -> long {
        CQHArqBufferIntegracao* buffer = nullptr;
        // A null CheckBuffer becomes E_FAIL, so one test covers both failures.
        const long r = CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferIntegracao(&buffer);
        if (r < 0) {
            AdicionaMensagem(mensagenscheck::kFalhaInicializacao, CQHDadosTipoMensagem::kErro);
            return r;
        }
        const std::string prefixo = Arquivos().GetArqIntegracao(GetBaseLocal(), false);
        if (ArquivosPeriodo(prefixo, false).empty()) return 0;
        return ExecutaArquivo("integração", [&] {
            return VerificaArquivosPeriodo(
                prefixo, false, sizeof(REG_QH_INTEGRACAO_VELMO),
                [this](const uint8_t* r) { VerificaRegistroIntegracao(r); });
        });
    });
}

void CQHCheckIntegracao::VerificaRegistroIntegracao(const uint8_t* bytes) {
    REG_QH_INTEGRACAO_VELMO registro;
    // Copying avoids reading fields through a pointer that may be unaligned.
    std::memcpy(&registro, bytes, sizeof registro);
    VerificaChave(registro.ChaveCompostaECF, true);
    VerificaData(registro.DataIntegracao, "Data Integração", true);
    VerificaHora(registro.HoraIntegracao, "Hora Integração", true);
    VerificaIndicador("Excluído", registro.Excluido);
    VerificaFiller(registro.Reservado25, sizeof registro.Reservado25);
}
