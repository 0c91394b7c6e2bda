#pragma once
// Menu 128 of the till: the framework's file, view and help commands with
// the till's own. The ids are the menu's command numbers as wx ids
// (IdMenuWx); the prompts of the string table are the items' help texts.

#include "framework/QHZVFCDocument.h"
#include "vbcaixa/logica/ComandosCaixa.h"

class wxMenuBar;

inline constexpr int ID_CAIXA_ATUALIZA_BASE = IdMenuWx(kCmdAtualizaBase);
inline constexpr int ID_CAIXA_ENCERRAR_ECF = IdMenuWx(kCmdEncerrarECF);
inline constexpr int ID_CAIXA_SINCRONIZACOES = IdMenuWx(kCmdSincronizacoesPendentes);
inline constexpr int ID_CAIXA_DAV_EMITIDOS = IdMenuWx(kCmdDAVEmitidos);
inline constexpr int ID_CAIXA_MEIOS_PAGAMENTO = IdMenuWx(kCmdMeiosPagamento);
inline constexpr int ID_CAIXA_ESPELHO_MFD = IdMenuWx(kCmdEspelhoMFD);
inline constexpr int ID_CAIXA_COTEPE = IdMenuWx(kCmdAtoCotepe1704);
inline constexpr int ID_CAIXA_NOTA_MANUAL = IdMenuWx(kCmdModoNotaManual);
inline constexpr int ID_CAIXA_POSICAO_FINANCEIRA = IdMenuWx(kCmdPosicaoFinanceira);
// The frame's bars (32778 tool bar, 59393 status bar).
inline constexpr int ID_CAIXA_BARRA_FERRAMENTAS = IdMenuWx(32778);
inline constexpr int ID_CAIXA_BARRA_STATUS = IdMenuWx(59393);

// A new menu bar; the frame takes ownership.
wxMenuBar* CriaMenuVbCaixa();
