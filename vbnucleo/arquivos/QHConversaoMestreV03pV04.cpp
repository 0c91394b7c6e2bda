/*
 * Takes the master files from version 3 to 4 by rewriting the shortcut file. Converte runs the
 * earlier steps first, converts the existing shortcuts into the transfer folder, appends the new
 * ones to that same copy and finally copies the result over with the number 4. The append depends
 * on the converted file being there already.
 */
#include "vbnucleo/arquivos/QHConversaoMestreV03pV04.h"

#include <cstring>

#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

constexpr uint8_t kTeclaF6 = 117;
constexpr uint8_t kTeclaF7 = 118;
constexpr uint8_t kTeclaF11 = 122;

struct Novo {
    uint32_t tela;
    uint32_t comando;
    uint8_t tecla;
};
constexpr Novo kNovos[] = {
    {1, 6, kTeclaF6}, {2, 6, kTeclaF6}, {14, 6, kTeclaF6}, {14, 54, kTeclaF7}};

}  // namespace

CQHConversaoMestreV03pV04::~CQHConversaoMestreV03pV04() { Finaliza(); }

// Only command 7 on screens 1 and 2 changes key: {1, 7, 65} becomes {1, 7, 122}, while {3, 7, 66}
// passes through untouched.
long CQHConversaoMestreV03pV04::ConverteAtalho(const uint8_t* antigo, uint8_t* novo) {
    REG_QH_ATALHO atalho{};
    std::memcpy(&atalho, antigo, sizeof atalho);
    if ((atalho.Tela == 1 || atalho.Tela == 2) && atalho.Comando == 7) atalho.Tecla = kTeclaF11;
    std::memcpy(novo, &atalho, sizeof atalho);
    return 0;
}

long CQHConversaoMestreV03pV04::Converte(const REG_QH_VERSAO& versao) {
    // Without this test a second run would append the four shortcuts again.
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 4) return 0;
    if (const long r = CQHConversaoMestreV02pV03::Converte(versao); r < 0) return r;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    if (const long r = ConverteArquivo(Arquivos().GetArqAtalho(Replicado, false), kNomeFixo,
                                       kTamanhoAtalho, kTamanhoAtalho,
                                       [](const uint8_t* antigo, uint8_t* novo, uint32_t) {
                                           return ConverteAtalho(antigo, novo);
                                       });
        r < 0) {
        return r;
    }
    if (const long r = IncluiAtalhosPadrao(); r < 0) return r;
    return CopiaArquivosConvertidos(4);
}

long CQHConversaoMestreV03pV04::IncluiAtalhosPadrao() {
    CQHArqEx arquivo;
    // The true passed to GetArqAtalho picks the transfer folder's copy; the user's file stays
    // intact until the final copy.
    int e = arquivo.Abre(Arquivos().GetArqAtalho(Replicado, true), 'G', kTamanhoAtalho, true, true);
    if (e != 0) return StatusArquivo(e);
    for (const Novo& n : kNovos) {
        REG_QH_ATALHO atalho{};
        atalho.Tela = n.tela;
        atalho.Comando = n.comando;
        atalho.Tecla = n.tecla;
        atalho.MostraAtalho = 1;
        // Starts at 0 for each record, so that each one goes to the end of the file.
        int64_t indice = 0;
        if ((e = arquivo.GravaBloco(&atalho, &indice, kTamanhoAtalho)) != 0)
            return StatusArquivo(e);
    }
    // Flush and close are both checked, so a late write error stops the step before the file is
    // copied.
    if ((e = arquivo.Flush()) != 0) return StatusArquivo(e);
    if ((e = arquivo.Fecha()) != 0) return StatusArquivo(e);
    conversao::PontoInterrupcao("arquivo convertido");
    return 0;
}
