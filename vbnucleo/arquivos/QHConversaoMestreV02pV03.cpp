/*
 * Brings the master files from version 2 to version 3. Converte first lets the base class raise
 * older data to version 2, then writes the rearranged branch settings to the transfer folder,
 * moves the printer identification and only then copies the converted files over with the number
 * 3. Each stage returns its negative code at once, so a failure leaves the recorded version as it
 * was and a later run starts the step again. The printer part touches the settings file directly,
 * not the transfer folder, so it has its own test for work already done.
 */
#include "vbnucleo/arquivos/QHConversaoMestreV02pV03.h"

#include <strings.h>

#include <cstring>

#include "plataforma/ArquivoIni.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHConfiguracao.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/PerfilPAF.h"

namespace {

// The cast through int32_t keeps the code negative where long has 64 bits; callers detect failure
// with r < 0.
constexpr long QH_E_ACESSO_NEGADO = static_cast<int32_t>(0x80070005u);
constexpr const char* kChaveProduto = "SOFTWARE\\ZV Revevuvo\\RE RUR";
constexpr size_t kTamanhoSerie = 30;

// Single bytes moved: current offset, version 2 offset.
constexpr std::pair<size_t, size_t> kBytes[] = {
    {50, 50},   {51, 208},  {182, 186}, {184, 189}, {185, 190}, {186, 188}, {187, 195}, {188, 196},
    {189, 197}, {190, 198}, {193, 200}, {194, 201}, {195, 202}, {196, 203}, {197, 192}, {201, 206},
};

// The checksum is written as a signed decimal, so 0xFFFFFFFF becomes "-1" and not "4294967295".
std::string TextoCRC32(const std::string& texto) {
    const auto crc =
        static_cast<int32_t>(CalculaCRC32(static_cast<int32_t>(texto.size()), texto.data()));
    return std::to_string(static_cast<int64_t>(crc));
}

// XOR undoes itself, so the same byte scrambles and restores: with 0xA5, 'S' (0x53) is stored as
// 0xF6 and comes back as 0x53.
std::string Desembaralha(std::string texto, uint8_t chave) {
    for (char& c : texto) c = static_cast<char>(static_cast<uint8_t>(c) ^ chave);
    return texto;
}

// A field filled to its full width has no terminator; strnlen stops the read at the field's end.
std::string TextoFixo(const char* campo, size_t largura) {
    return std::string(campo, ::strnlen(campo, largura));
}

}  // namespace

CQHConversaoMestreV02pV03::~CQHConversaoMestreV02pV03() { Finaliza(); }

// A missing setting, or one above 0xFF that would not fit the byte, gives the default.
uint8_t CQHConversaoMestreV02pV03::GetByteSerieAntiga() {
    const auto valor = Registro::LeNumero(Colmeia::Maquina, kChaveProduto, kValorByteSerieAntiga);
    return valor && *valor <= 0xFF ? static_cast<uint8_t>(*valor) : kByteSerieAntigaPadrao;
}

// Bytes that are not assigned here, such as 69 to 165, keep what the caller put in novo, so it
// must arrive zeroed.
long CQHConversaoMestreV02pV03::ConverteMestreFilial(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 50);              // 0 to 47, MinutosEntreSincronizacoes
    // Old bytes 51 to 67 land on 52 to 68, one place up, which frees 51 for the byte that comes
    // from 208.
    std::memcpy(novo + 52, antigo + 51, 17);    // UtilizaTabPrecoDiferenciada ...
    std::memcpy(novo + 166, antigo + 170, 12);  // limits, minutes, DataInicioOperacaoECF
    CopiaTexto(novo + 178, antigo + 182, 4);    // UFFilial
    for (const auto& [atual, antiga] : kBytes) novo[atual] = antigo[antiga];

    // Read back from novo, so it must follow the copy of the state above.
    const std::string uf = TextoFixo(reinterpret_cast<const char*>(novo + 178), 4);
    // The profile decides five bytes below. "BA" gives 4, so 183, 208 and 210 become 1 and 209
    // becomes 0; "ES" gives 3, so only 208 is 1.
    const uint8_t perfil = PerfilPAFDaUF(uf);
    novo[183] = perfil != 3 ? 1 : 0;
    novo[191] = strcasecmp(uf.c_str(), "DF") == 0 ? 1 : 0;
    novo[192] = 2;
    novo[198] = novo[199] = novo[200] = 2;
    for (size_t i = 202; i <= 206; ++i) novo[i] = 2;
    novo[207] = perfil;
    novo[208] = perfil > 2 ? 1 : 0;
    novo[209] = perfil <= 2 ? 1 : 0;
    novo[210] = perfil != 3 ? 1 : 0;
    // The digest is stamped last, once the record has its final content.
    return CarimbaMD5(novo, kTamanhoMestreFilial) ? 0 : E_OUTOFMEMORY;
}

long CQHConversaoMestreV02pV03::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 3) return 0;
    if (const long r = CQHConversaoMestreV01pV02::Converte(versao); r < 0) return r;
    // Emptied after the base conversion, so that the final copy finds only what this step
    // produced.
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    if (const long r = ConverteArquivo(Arquivos().GetArqMestreFilial(Replicado, false), kNomeFixo,
                                       kTamanhoMestreFilial, kTamanhoMestreFilial,
                                       [](const uint8_t* antigo, uint8_t* novo, uint32_t) {
                                           return ConverteMestreFilial(antigo, novo);
                                       });
        r < 0) {
        return r;
    }
    // Must precede the copy: if the settings cannot be written, the data folder still holds the
    // old files and version.
    if (const long r = ConverteConfiguracaoECF(); r < 0) return r;
    return CopiaArquivosConvertidos(3);
}

long CQHConversaoMestreV02pV03::ConverteConfiguracaoECF() {
    if (!Replicado) return 0;
    const std::string controle = Arquivos().GetArqControleECF(Replicado, false);
    if (!sistemaarquivos::ArquivoComum(controle)) return 0;
    const std::string guardada = LeConfiguracao(cfgNumeroSerieImpressoraFiscal, {});
    // A run cut short after the settings were moved finds them moved.
    const std::string crcGuardado = LeConfiguracao(cfgNumeroSeriePAF, {});
    // The stored checksum matches the stored serial only after the move; unscrambling a plain
    // serial again would garble it.
    if (!guardada.empty() && crcGuardado == TextoCRC32(guardada)) return 0;
    const std::string serie = Desembaralha(guardada, GetByteSerieAntiga());
    // An empty serial would match a control record whose serial field is empty.
    if (serie.empty()) return 0;

    CQHArqEx arquivo;
    int e = arquivo.Abre(controle, 'L', kTamanhoControleECF, false, true);
    if (e != 0) return StatusArquivo(e);
    uint8_t registro[kTamanhoControleECF] = {};
    bool achou = false;
    const int64_t quantidade = arquivo.GetQuantidadeRegistros();
    // Records count from 1. The loop stops on the match, so registro still holds the matching
    // record afterwards.
    for (int64_t i = 1; i <= quantidade && !achou; ++i) {
        if ((e = arquivo.LeRegistro(i, registro)) != 0) return StatusArquivo(e);
        achou = strncasecmp(reinterpret_cast<const char*>(registro) + 8, serie.c_str(),
                            kTamanhoSerie) == 0;
    }
    arquivo.Fecha();
    if (!achou) return 0;

    // The control record points into the log: period 20120105 and position 2 mean record 2 of that
    // period's file.
    uint32_t periodo = 0;
    uint32_t posicao = 0;
    std::memcpy(&periodo, registro, 4);
    std::memcpy(&posicao, registro + 4, 4);
    const std::string log =
        Arquivos().MontaArquivoDMA(Arquivos().GetArqControleCOO(Replicado, false), periodo);
    if (!sistemaarquivos::ArquivoComum(log)) return 0;
    CQHArqEx arquivoLog;
    if ((e = arquivoLog.Abre(log, 'L', sizeof(REG_QH_LOG_COO), false, true)) != 0) {
        return StatusArquivo(e);
    }
    REG_QH_LOG_COO coo{};
    if ((e = arquivoLog.LeRegistro(posicao, &coo)) != 0) return StatusArquivo(e);
    arquivoLog.Fecha();

    // The serial is taken from the log, so its spelling replaces the one that was matched without
    // regard to case.
    const std::string serieCOO = TextoFixo(coo.NumeroSerial, sizeof coo.NumeroSerial);
    const std::string gt = FormataValorMilharDecimaisVariaveis(coo.GrandeTotal);
    // The && chain stops at the first refused value and makes the whole change fail, so checksum
    // and serial never get out of step.
    const bool gravou = ArquivoIni::Altera(GetArquivoIniPAF(), [&](ArquivoIni& ini) {
        return ini.Define(GetSecaoConfiguracao(cfgNumeroSeriePAF),
                          GetChaveConfiguracao(cfgNumeroSeriePAF), TextoCRC32(serieCOO)) &&
               ini.Define(GetSecaoConfiguracao(cfgGTPAF), GetChaveConfiguracao(cfgGTPAF),
                          TextoCRC32(gt)) &&
               ini.Define(GetSecaoConfiguracao(cfgNumeroSerieImpressoraFiscal),
                          GetChaveConfiguracao(cfgNumeroSerieImpressoraFiscal), serieCOO) &&
               ini.Define(GetSecaoConfiguracao(cfgConvenioImpressoraFiscal),
                          GetChaveConfiguracao(cfgConvenioImpressoraFiscal), "0");
    });
    if (!gravou) return QH_E_ACESSO_NEGADO;
    conversao::PontoInterrupcao("configuracao");
    return 0;
}
