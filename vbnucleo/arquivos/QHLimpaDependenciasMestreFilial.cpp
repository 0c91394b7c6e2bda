/*
 * Copies QHMESFIL and QHLIMDES into new files of the transfer folder, keeping only the limit
 * records that an owner record refers to. For each owner in order its run of limits is appended to
 * the new file, its first position is corrected, its digest renewed and the owner written.
 * CQHConfirmaTransferencia then commits the two files together; a failure before that leaves the
 * data folder as it was.
 */
#include "vbnucleo/arquivos/QHLimpaDependenciasMestreFilial.h"

#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

// A new file of the transfer folder holding only its zeroed header record,
// whatever an earlier run left there.
int CriaArquivoNovo(CQHArqEx& arquivo, const std::string& caminho, uint32_t tamanho) {
    if (caminho.empty()) return ARQ_SEM_CAMINHO;
    int e = arquivo.Abre(caminho, 'C', tamanho, true, true);
    if (e != 0) return e;
    // The buffer has the size of the owner record and serves both files, so tamanho may not be
    // larger than that.
    unsigned char cabecalho[CQHLimpaDependenciasMestreFilial::kTamanhoMestreFilial] = {};
    return arquivo.GravaCabecalho(cabecalho, tamanho);
}

int FechaNovo(CQHArqEx& arquivo) {
    // The file is closed even when the flush fails, and the flush error is the one reported.
    const int descarga = arquivo.Flush();
    const int fechamento = arquivo.Fecha();
    return descarga != 0 ? descarga : fechamento;
}

}  // namespace

CQHLimpaDependenciasMestreFilial::~CQHLimpaDependenciasMestreFilial() { Finaliza(); }

long CQHLimpaDependenciasMestreFilial::LimpaDependencias() {
    CQHArqEx filialVelho;
    CQHArqEx limiteVelho;
    CQHArqEx filialNovo;
    CQHArqEx limiteNovo;

    int e = filialVelho.Abre(m_arquivos.GetArqMestreFilial(false, false), 'L', kTamanhoMestreFilial,
                             false, true);
    if (e == 0) {
        e = limiteVelho.Abre(m_arquivos.GetArqLimiteDesconto(false, false), 'L',
                             kTamanhoLimiteDesconto, false, true);
    }
    if (e == 0) {
        e = CriaArquivoNovo(filialNovo,
                            MontaCaminhoTransferencia("QHMESFIL.DAT", GetEmpresa(), false),
                            kTamanhoMestreFilial);
    }
    if (e == 0) {
        e = CriaArquivoNovo(limiteNovo,
                            MontaCaminhoTransferencia("QHLIMDES.DAT", GetEmpresa(), false),
                            kTamanhoLimiteDesconto);
    }
    if (e != 0) return StatusArquivo(e);

    const int64_t quantidade = filialVelho.GetQuantidadeRegistros();
    for (int64_t k = 1; k <= quantidade; ++k) {
        unsigned char filial[kTamanhoMestreFilial];
        if (e = filialVelho.LeRegistro(k, filial); e != 0) return StatusArquivo(e);
        uint32_t primeiro = 0;
        uint16_t limites = 0;
        std::memcpy(&primeiro, filial + kOffsetPrimeiroLimite, sizeof primeiro);
        std::memcpy(&limites, filial + kOffsetQuantidadeLimites, sizeof limites);

        // Stays 0 for an owner without limits, whatever position its old record held.
        int64_t novoPrimeiro = 0;
        // With first 7 and count 3 the records 7, 8 and 9 are read; if the new file holds four
        // already, they land at 5, 6 and 7 and the owner gets 5. A run shared by two owners is
        // written twice.
        for (uint32_t j = 0; j < limites; ++j) {
            unsigned char limite[kTamanhoLimiteDesconto];
            if (e = limiteVelho.LeRegistro(int64_t{primeiro} + j, limite); e != 0) {
                return StatusArquivo(e);
            }
            int64_t posicao = 0;
            if (e = limiteNovo.GravaRegistro(limite, &posicao); e != 0) return StatusArquivo(e);
            if (j == 0) novoPrimeiro = posicao;
        }

        const auto novo = static_cast<uint32_t>(novoPrimeiro);
        std::memcpy(filial + kOffsetPrimeiroLimite, &novo, sizeof novo);
        // The digest has to come after the new position because it covers the changed record.
        if (!m_geradorMD5.GravaMD5Registro(kTamanhoMestreFilial, filial)) return E_OUTOFMEMORY;
        int64_t posicao = 0;
        // One owner is written for each one read, in the same order, so owners keep their
        // positions.
        if (e = filialNovo.GravaRegistro(filial, &posicao); e != 0) return StatusArquivo(e);
    }

    // The new files are whole on disk before they replace the old ones.
    filialVelho.Fecha();
    limiteVelho.Fecha();
    if (e = FechaNovo(filialNovo); e != 0) return StatusArquivo(e);
    if (e = FechaNovo(limiteNovo); e != 0) return StatusArquivo(e);
    // The pair refers to each other: both are committed at once, so a run
    // cut short between the two copies is finished, never cleaned twice.
    CQHConfirmaTransferencia confirmacao(m_arquivos.GetDiretorioTransferencia(),
                                         m_arquivos.GetDiretorioDados());
    if (!confirmacao.Grava({}, CQHConfirmaTransferencia::kSemVersao, 0)) return QH_E_TRANSFERENCIA;
    return confirmacao.Conclui({});
}
