/*
 * Moves the product and product-code records to their version 5 layout. The inherited chain runs
 * first, so the 336-byte products read here have the layout that the step to version 3 writes.
 * Both files are staged through static converters and committed together.
 */
#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV04pV05.h"

#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

CQHConversaoConexaoVelmoV04pV05::~CQHConversaoConexaoVelmoV04pV05() { Finaliza(); }

// A 16-byte text that fills its old field keeps its 16 characters only: the
// bytes after it belong to the next old field.
long CQHConversaoConexaoVelmoV04pV05::ConverteProduto(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 36);
    // Old bytes 36 to 39 are dropped, so this block moves down by 4.
    std::memcpy(novo + 36, antigo + 40, 72);
    CopiaTexto(novo + 108, antigo + 112, 16);   // CodigoProdutoServicoVelmo
    CopiaTexto(novo + 124, antigo + 128, 16);   // ReferenciaPrincipal
    CopiaTexto(novo + 142, antigo + 144, 120);  // NomeProdutoServico
    CopiaTexto(novo + 262, antigo + 264, 18);   // CodigoNCM
    // In the old record this text sat behind the 5 bytes at 282; here it comes before them.
    CopiaTexto(novo + 280, antigo + 300, 4);    // CodigoExImpostoImportacao
    std::memcpy(novo + 284, antigo + 282, 5);
    return CarimbaMD5(novo, 384) ? 0 : E_OUTOFMEMORY;
}

long CQHConversaoConexaoVelmoV04pV05::ConverteCodigo(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 4);
    CopiaTexto(novo + 4, antigo + 4, 16);
    // Moving this byte from 20 to 22 gives the text bytes 4 to 21, or 18 characters. The 24-byte
    // record has no room for a 32-byte digest.
    novo[22] = antigo[20];
    return 0;
}

long CQHConversaoConexaoVelmoV04pV05::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 5) return 0;
    if (const long r = CQHConversaoConexaoVelmoV03pV04::Converte(versao); r < 0) return r;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    if (const long r =
            ConverteArquivo(Arquivos().GetArqProdutoServico(Replicado, false), kNomeFixo, 336, 384,
                            [](const uint8_t* antigo, uint8_t* novo, uint32_t) {
                                return ConverteProduto(antigo, novo);
                            });
        r < 0) {
        return r;
    }
    if (const long r = ConverteArquivo(Arquivos().GetArqProdutoServicoCodigo(Replicado, false),
                                       kNomeFixo, 24, 24,
                                       [](const uint8_t* antigo, uint8_t* novo, uint32_t) {
                                           return ConverteCodigo(antigo, novo);
                                       });
        r < 0) {
        return r;
    }
    // The code records keep their size of 24, so only the version tells converted ones from old;
    // both must change in one commit.
    return CopiaArquivosConvertidos(5);
}
