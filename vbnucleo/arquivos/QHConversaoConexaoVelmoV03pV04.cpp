/*
 * Rewrites the user records and, in the same pass, builds a parallel file of password hashes.
 * Converte keeps the hash file open while ConverteArquivo calls its lambda for each user, which
 * recovers the old password, hashes it and writes one hash record. The record number is what ties
 * the two files together, so they must stay in step and are committed together with version 4.
 */
#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV03pV04.h"

#include <cstring>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHCaminhos.h"

namespace {

constexpr const char* kChaveProduto = "SOFTWARE\\ZV Revevuvo\\RE RUR";
constexpr size_t kOffsetSenhaAntiga = 68;
constexpr size_t kBytesSenha = 16;

}  // namespace

CQHConversaoConexaoVelmoV03pV04::~CQHConversaoConexaoVelmoV03pV04() { Finaliza(); }

uint8_t CQHConversaoConexaoVelmoV03pV04::GetByteSenhaAntiga() {
    const auto valor = Registro::LeNumero(Colmeia::Maquina, kChaveProduto, kValorByteSenhaAntiga);
    // A missing setting or one above 0xFF falls back to the default; 0x1A5, for example, is not
    // cut down to 0xA5.
    return valor && *valor <= 0xFF ? static_cast<uint8_t>(*valor) : kByteSenhaAntigaPadrao;
}

long CQHConversaoConexaoVelmoV03pV04::ConverteUsuario(const uint8_t* antigo, uint8_t* novo,
                                                      uint8_t chave, uint8_t senha[16]) {
    std::memcpy(novo, antigo, 4);
    // The fields after the first 4 bytes move up by 8. The old password at 68 to 83 goes only to
    // senha, never to novo.
    std::memcpy(novo + 12, antigo + 4, 6);
    CopiaTexto(novo + 18, antigo + 10, 18);  // Apelido
    CopiaTexto(novo + 36, antigo + 28, 40);  // Nome
    std::memcpy(novo + 94, antigo + 86, 3);  // TestarEnter, UsuarioSupervisor, the byte after
    // Raw bytes: a scrambled zero may sit inside the password.
    for (size_t i = 0; i < kBytesSenha; ++i) {
        // XOR with the same byte undoes itself. A stored byte equal to chave comes out as 0, the
        // end of the password.
        senha[i] = static_cast<uint8_t>(antigo[kOffsetSenhaAntiga + i] ^ chave);
    }
    return CarimbaMD5(novo, kTamanhoUsuario) ? 0 : E_OUTOFMEMORY;
}

long CQHConversaoConexaoVelmoV03pV04::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 4) return 0;
    if (const long r = CQHConversaoConexaoVelmoV02pV03::Converte(versao); r < 0) return r;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;

    CQHArqEx hashes;
    int e = hashes.Abre(NaTransferencia(Arquivos().GetArqUsuarioHash(Replicado, false)), 'G',
                        sizeof(REG_QH_USUARIO_HASH), true, true);
    if (e != 0) return StatusArquivo(e);
    const uint8_t chave = GetByteSenhaAntiga();
    long r = ConverteArquivo(
        Arquivos().GetArqUsuario(Replicado, false), kNomeFixo, kTamanhoUsuarioAntigo,
        kTamanhoUsuario, [&](const uint8_t* antigo, uint8_t* novo, uint32_t) -> long {
            uint8_t senha[kBytesSenha];
            long status = ConverteUsuario(antigo, novo, chave, senha);
            REG_QH_USUARIO_HASH hash{};
            // An empty password gets no hash, but its zeroed record is still written, or the later
            // users would be paired with the wrong hashes.
            if (status == 0 && senha[0] != 0 &&
                !CQHSenhaUsuario::GeraHash(reinterpret_cast<const char*>(senha), kBytesSenha,
                                           &hash)) {
                status = E_OUTOFMEMORY;
            }
            // Wiped before the status is looked at, so the plain password is also cleared when a
            // step above failed.
            CQHSenhaUsuario::Apaga(senha, sizeof senha);
            if (status < 0) return status;
            // Record i of the hash file belongs to user record i.
            int64_t indice = 0;
            const int g = hashes.GravaBloco(&hash, &indice, sizeof hash);
            CQHSenhaUsuario::Apaga(&hash, sizeof hash);
            return g == 0 ? 0 : StatusArquivo(g);
        });
    if (r >= 0 && (e = hashes.Flush()) != 0) r = StatusArquivo(e);
    // Closes even after a failure, but the first error is the one returned.
    if ((e = hashes.Fecha()) != 0 && r >= 0) r = StatusArquivo(e);
    if (r < 0) return r;
    return CopiaArquivosConvertidos(4);
}
