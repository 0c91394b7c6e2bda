/*
 * Turns the code stored inside each brand/model record into a position in the text file, beside
 * the position of the description. Converte decides whether there is anything to rewrite,
 * ConverteMarcaModelo stages a new record file and a new text file, and the inherited commit puts
 * both in place with version 2. The two files belong together, because the new records hold
 * positions that are valid only in the new text file.
 */
#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV01pV02.h"

#include <cstring>
#include <string>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqDyn.h"
#include "vbnucleo/base/QHArqEx.h"

CQHConversaoConexaoVelmoV01pV02::~CQHConversaoConexaoVelmoV01pV02() { Finaliza(); }

long CQHConversaoConexaoVelmoV01pV02::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 2) return 0;
    // The commit takes the staged QH files it finds, so leftovers of an interrupted run must be
    // gone first.
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    // The records are useless without their texts, so if either file is absent only the version
    // advances; otherwise this step would come up again on every run.
    if (!sistemaarquivos::ArquivoComum(Arquivos().GetArqMarcaModelo(Replicado, false)) ||
        !sistemaarquivos::ArquivoComum(Arquivos().GetArqMarcaModeloTextos(Replicado, false))) {
        return GravaVersao(2);
    }
    if (const long r = ConverteMarcaModelo(); r < 0) return r;
    return CopiaArquivosConvertidos(2);
}

long CQHConversaoConexaoVelmoV01pV02::ConverteMarcaModelo() {
    CQHArqEx registrosAntigos;
    CQHArqEx registrosNovos;
    CQHArqDyn textosAntigos;
    CQHArqDyn textosNovos;
    int e = registrosAntigos.Abre(Arquivos().GetArqMarcaModelo(Replicado, false), 'L',
                                  kTamanhoMarcaModelo, false, true);
    if (e == 0) {
        e = textosAntigos.Abre(Arquivos().GetArqMarcaModeloTextos(Replicado, false),
                               ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone);
    }
    if (e == 0) {
        // Passing true asks for the path in the transfer folder, where the commit looks for files;
        // false above names the current data file.
        e = registrosNovos.Abre(Arquivos().GetArqMarcaModelo(Replicado, true), 'G',
                                kTamanhoMarcaModelo, true, true);
    }
    if (e == 0) {
        e = textosNovos.AbreCriando(Arquivos().GetArqMarcaModeloTextos(Replicado, true),
                                    ArquivoPosix::modeReadWrite | ArquivoPosix::shareDenyWrite);
    }
    if (e != 0) return StatusArquivo(e);

    const int64_t n = static_cast<int64_t>(registrosAntigos.GetLength() / kTamanhoMarcaModelo) - 1;
    for (int64_t i = 1; i <= n; ++i) {
        uint8_t antigo[kTamanhoMarcaModelo] = {};
        if ((e = registrosAntigos.LeRegistro(i, antigo)) != 0) return StatusArquivo(e);
        int64_t posicaoDescricao = 0;
        std::memcpy(&posicaoDescricao, antigo, 8);
        std::string descricao;
        // Position 0 means no description. An empty text is still written below, so the new record
        // gets a position for it.
        if (posicaoDescricao != 0 &&
            (e = textosAntigos.LeTexto(&descricao, posicaoDescricao)) != 0) {
            return StatusArquivo(e);
        }
        // The code takes bytes 14 to 39, up to the end of the record. A full field has no
        // terminator, hence the strnlen bound.
        const std::string codigo(reinterpret_cast<const char*>(antigo) + 14,
                                 ::strnlen(reinterpret_cast<const char*>(antigo) + 14, 26));
        int64_t posicaoCodigo = 0;
        int64_t novaDescricao = 0;
        // Texts go first, because the record needs the positions that these calls return.
        if ((e = textosNovos.GravaTexto(codigo, &posicaoCodigo)) != 0) return StatusArquivo(e);
        if ((e = textosNovos.GravaTexto(descricao, &novaDescricao)) != 0) return StatusArquivo(e);
        uint8_t novo[kTamanhoMarcaModelo] = {};
        std::memcpy(novo, &posicaoCodigo, 8);
        std::memcpy(novo + 8, &novaDescricao, 8);
        // Old bytes 8 to 13 land at 16 to 21, behind the two 8-byte positions; bytes 22 to 39 stay
        // zero.
        std::memcpy(novo + 16, antigo + 8, 6);  // PonteiroVelmoMarcaModelo, Tipo and the byte after
        int64_t indice = 0;
        if ((e = registrosNovos.GravaBloco(novo, &indice, kTamanhoMarcaModelo)) != 0) {
            return StatusArquivo(e);
        }
    }
    registrosAntigos.Fecha();
    textosAntigos.Fecha();
    if ((e = textosNovos.Flush()) != 0) return StatusArquivo(e);
    if ((e = textosNovos.Fecha()) != 0) return StatusArquivo(e);
    if ((e = registrosNovos.Flush()) != 0) return StatusArquivo(e);
    if ((e = registrosNovos.Fecha()) != 0) return StatusArquivo(e);
    conversao::PontoInterrupcao("arquivo convertido");
    return 0;
}
