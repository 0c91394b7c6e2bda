/*
 * Plays the part of a fiscal printer behind the driver interface, with the printer's memory kept
 * in a store on disk instead of in hardware. InstanciarImpressora must succeed first, because it
 * creates the store that printer commands need; LiberarImpressora drops it again. A printer
 * command passes a lambda to Executa, which locks the store, loads the state, runs the lambda on a
 * copy through ImpressoraFiscal and saves the result. Methods report success as a bool and leave
 * the reason for a failure in ultimoErro_. The settings methods go straight to ConfiguracaoDriver
 * and work without an instantiated printer.
 */
#include "simuladores/ecf/QHConexaoImpressoraSimulada.h"

#include <ctime>

#include "plataforma/PontosFalha.h"
#include "plataforma/Relogio.h"
#include "simuladores/ecf/ArmazemECF.h"
#include "simuladores/ecf/ArquivosFiscaisECF.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/CupomFiscalECF.h"
#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"
#include "simuladores/ecf/ImpressoraFiscal.h"

namespace {

using F = FormatoECF;

// Index 0 of the table only pads it so that manufacturer codes 1 to 5 can be used as indexes
// directly. The range test must stay in step with the table: a sixth brand needs both a new entry
// and a higher limit.
IdentidadeECF Identidade(int fabricante) {
    static const char* marcas[] = {"", "BEMATECH", "DARUMA", "ELGIN", "EPSON", "SWEDA"};
    IdentidadeECF id;
    id.marca = (fabricante >= 1 && fabricante <= 5) ? marcas[fabricante] : "SIMULADOR";
    id.modelo = "ECF SIMULADO";
    id.tipo = "ECF-IF";
    id.versao = "01.00.00";
    return id;
}

// The clock seam, as seconds since 1970 of the local wall-clock reading.
int64_t RelogioSistema() {
    // The local reading is packed as if it were UTC, so no time zone or daylight saving shift is
    // applied: 1 January 1970 01:00 on the wall clock gives 3600. Turning the number back into a
    // date must therefore use gmtime_r, as NovaImpressora does; localtime_r would shift it.
    DataHora d = Relogio::Atual().Agora();
    tm t{};
    // The tm structure counts years from 1900 and months from 0, so March 2024 is stored as 124
    // and 2.
    t.tm_year = d.ano - 1900;
    t.tm_mon = d.mes - 1;
    t.tm_mday = d.dia;
    t.tm_hour = d.hora;
    t.tm_min = d.minuto;
    t.tm_sec = d.segundo;
    return static_cast<int64_t>(timegm(&t));
}

// Fills in a printer that has no history yet: default totals, then the till, shop and owner data
// from the driver configuration. Executa hands it to Carrega as a callback, so these settings are
// copied into the printer's state and later commands read them from there, not from the
// configuration.
void NovaImpressora(EstadoECF& e) {
    TotalizadoresECF::Padrao(e.tot);
    e.numeroCaixa = ConfiguracaoDriver::NumeroCaixa();
    e.numeroLoja = ConfiguracaoDriver::NumeroLoja();
    e.cabecalho = ConfiguracaoDriver::Cabecalho();
    e.cnpj = ConfiguracaoDriver::CNPJ();
    e.ie = ConfiguracaoDriver::IE();
    e.im = ConfiguracaoDriver::IM();
    time_t s = static_cast<time_t>(RelogioSistema());
    tm t{};
    gmtime_r(&s, &t);
    // Dates are packed as year, month, day in one number: 5 March 2024 becomes 20240000 + 300 + 5
    // = 20240305. Numbers in this form sort in calendar order.
    e.dataSoftwareBasico =
        static_cast<uint32_t>((t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday);
    // Times are packed as hour, minute, second: 09:07:30 becomes 90000 + 700 + 30 = 90730, with no
    // leading zero.
    e.horaSoftwareBasico = static_cast<uint32_t>(t.tm_hour * 10000 + t.tm_min * 100 + t.tm_sec);
}

REG_VBDRIVER_DATA_HORA ParDataHora(uint32_t data, uint32_t hora) { return {data, hora}; }

}  // namespace

CQHConexaoImpressoraSimulada::CQHConexaoImpressoraSimulada() = default;
CQHConexaoImpressoraSimulada::~CQHConexaoImpressoraSimulada() = default;

// Clears the code left by an earlier failure, so ultimoErro_ describes the latest call that ended
// in Ok or Erro.
bool CQHConexaoImpressoraSimulada::Ok() {
    ultimoErro_ = ErroECF::Nenhum;
    return true;
}

// Returns false so that a caller can record the code and leave in one statement, as in "return
// Erro(codigo)".
bool CQHConexaoImpressoraSimulada::Erro(uint32_t codigo) {
    ultimoErro_ = codigo;
    return false;
}

// Runs one printer command as a transaction. The order matters: lock, load, apply outside control,
// injected faults, power check, delays, command, save. The operacao text is also the key that
// faults and delays are matched against, ignoring case, so renaming it in a caller changes which
// of them apply. With exigeLigada false the command runs even when the stored state says the
// printer is off.
bool CQHConexaoImpressoraSimulada::Executa(const char* operacao, const Comando& comando,
                                           bool exigeLigada) {
    // Crash-injection tests stop or fail the till around each command.
    if (!pontosfalha::Passo(pontosfalha::Ponto::ComandoImpressora, operacao)) {
        return Erro(ErroECF::ImpressoraDesligada);
    }
    // Without a store there is no printer to talk to, which is the state before
    // InstanciarImpressora and after LiberarImpressora.
    if (!armazem_) return Erro(ErroECF::NaoInstanciada);
    // The folder has to exist before the lock is taken and the state loaded, so that the first use
    // of a new folder works.
    if (!ArquivosSimulador::CriaPasta(armazem_->Pasta())) return Erro(ErroECF::FalhaGravacaoEstado);
    // Held until Executa returns, so load, command and save form one unit. Releasing it earlier
    // would let another user of the same store save in between and have its changes overwritten.
    TravaArquivo trava(armazem_->ArquivoTrava());
    if (!trava.Obtida()) return Erro(ErroECF::FalhaGravacaoEstado);
    EstadoECF estado;
    if (uint32_t erro = armazem_->Carrega(estado, NovaImpressora)) return Erro(erro);
    // Read once, so the control step and the command work from the same instant even if a delay
    // below makes the command wait.
    int64_t agora = RelogioSistema();
    // Control changes and fault countdowns are made on estado, not on the command's copy. The flag
    // mudou records that they must be saved even if the command itself fails.
    bool mudou = armazem_->AplicaControle(estado, agora);
    uint32_t falha = 0;
    for (size_t i = 0; i < estado.falhas.size(); ++i) {
        auto& f = estado.falhas[i];
        if (!F::IguaisSemCaixa(f.operacao, operacao)) continue;
        mudou = true;
        // Counts down matching calls and fails the one that reaches zero. With restantes 3, two
        // calls go through and the third gets f.erro, after which the entry is removed; with
        // restantes 1 this very call fails.
        if (--f.restantes == 0) {
            falha = f.erro;
            estado.falhas.erase(estado.falhas.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Only the first matching entry is counted per call, so two faults for the same operation
        // take effect one after the other. Leaving the loop here also matters because erase has
        // invalidated the reference f.
        break;
    }
    uint32_t resultado = falha;
    // An injected fault takes precedence over the power check, so its code is the one reported
    // when the printer is also off.
    if (resultado == 0 && exigeLigada && !estado.ligada) resultado = ErroECF::ImpressoraDesligada;
    if (resultado != 0) {
        // The command never ran, so there is no output to store, but the reduced countdown must be
        // kept or the same fault would fire on each later call.
        if (mudou) armazem_->Confirma(estado, SaidaECF{});
        return Erro(resultado);
    }
    // A slow printer: the wait goes through the clock seam.
    for (const auto& a : estado.atrasos) {
        // Delays are not used up, unlike faults, and all matching entries add up: two of 500 ms
        // make the command wait 1000 ms. The lock stays held during the wait, and commands already
        // refused above do not wait at all.
        if (F::IguaisSemCaixa(a.operacao, operacao)) Relogio::Atual().Dorme(a.milissegundos);
    }
    // The command changes only this copy. If it fails halfway, estado still holds the state from
    // before it, and that is what gets saved.
    EstadoECF copia = estado;
    SaidaECF saida;
    // The printer has its own clock, which is the system reading plus the stored offset. An offset
    // of 3600 makes it run one hour ahead.
    ImpressoraFiscal impressora(copia, saida, Identidade(fabricante_), agora + estado.deslocamento);
    // The overflow flag lives outside the command's objects, so one left over from earlier
    // arithmetic would otherwise be blamed on this command.
    EstouroECF::Limpa();
    resultado = comando(impressora, saida);
    if (EstouroECF::Houve()) {
        // An amount past the CURRENCY range: nothing of the command is kept.
        EstouroECF::Limpa();
        if (mudou) armazem_->Confirma(estado, SaidaECF{});
        return Erro(ErroECF::ItemInvalido);
    }
    // A command may fail and still ask, through confirmar, for its changes and output to be kept.
    // The caller then gets the error although the state has moved on.
    if (resultado == 0 || saida.confirmar) {
        // A failed save turns a successful command into an error. By then the lambda may already
        // have filled the caller's output arguments, so these count only when the method returns
        // true.
        if (uint32_t erro = armazem_->Confirma(copia, saida)) return Erro(erro);
        // Placed after the save so that a test can stop the till when the printer has done the
        // work but the caller has not yet had its answer.
        pontosfalha::Passo(pontosfalha::Ponto::ComandoFeito, operacao);
    } else if (mudou) {
        // Saves estado, not copia: the control changes and countdowns are kept while the failed
        // command's partial changes are dropped.
        armazem_->Confirma(estado, SaidaECF{});
    }
    return resultado == 0 ? Ok() : Erro(resultado);
}

// FabricanteNenhum means "use the configured manufacturer". A code outside 1 to 5 or an empty
// serial number is refused before armazem_ is touched, so a printer instantiated earlier stays in
// place. Otherwise the new store replaces the old one.
bool CQHConexaoImpressoraSimulada::InstanciarImpressora(QHFabricanteImpressora fabricante) {
    int f = fabricante == FabricanteNenhum ? ConfiguracaoDriver::Fabricante()
                                           : static_cast<int>(fabricante);
    if (f < 1 || f > 5) return Erro(ErroECF::NaoConfigurada);
    std::string serie = ConfiguracaoDriver::SerieSimulador();
    if (serie.empty()) return Erro(ErroECF::NaoConfigurada);
    // Must be set before Executa is called below, which refuses to run without a store.
    armazem_ = std::make_unique<ArmazemECF>(ConfiguracaoDriver::Pasta(), serie);
    fabricante_ = f;
    // Talk to the printer once, as the real library does when it connects.
    if (!Executa(
            "InstanciarImpressora", [](ImpressoraFiscal&, SaidaECF&) { return 0u; }, false)) {
        // Undoes the assignment so that later commands report NaoInstanciada. The code set by
        // Executa stays in ultimoErro_ and tells why the connection failed.
        armazem_.reset();
        return false;
    }
    return Ok();
}

// Releasing when nothing is instantiated succeeds. If the command fails, for instance through an
// injected fault, the store is kept and the printer stays usable, so the call can be repeated.
bool CQHConexaoImpressoraSimulada::LiberarImpressora() {
    if (armazem_ &&
        !Executa(
            "LiberarImpressora", [](ImpressoraFiscal&, SaidaECF&) { return 0u; }, false)) {
        return false;
    }
    armazem_.reset();
    fabricante_ = FabricanteNenhum;
    return Ok();
}

// Kept settings.

CQHConexaoImpressora::QHFabricanteImpressora CQHConexaoImpressoraSimulada::GetRegistryFabricante() {
    return static_cast<QHFabricanteImpressora>(ConfiguracaoDriver::Fabricante());
}

bool CQHConexaoImpressoraSimulada::SetRegistryFabricante(QHFabricanteImpressora fabricante) {
    return ConfiguracaoDriver::GravaFabricante(fabricante) ? Ok()
                                                           : Erro(ErroECF::FalhaConfiguracao);
}

int CQHConexaoImpressoraSimulada::GetRegistryConvenioImpressora() {
    return ConfiguracaoDriver::Convenio();
}

bool CQHConexaoImpressoraSimulada::SetRegistyConvenioImpressora(int convenio) {
    return ConfiguracaoDriver::GravaConvenio(convenio) ? Ok() : Erro(ErroECF::FalhaConfiguracao);
}

bool CQHConexaoImpressoraSimulada::SetRegistyNumeroSerie(const std::string& serie) {
    return ConfiguracaoDriver::GravaNumeroSerie(serie) ? Ok() : Erro(ErroECF::FalhaConfiguracao);
}

// A missing setting gives an empty string and NaoConfigurada, so the caller never keeps an old
// value by mistake.
bool CQHConexaoImpressoraSimulada::GetRegistryNumeroSerie(std::string& serie) {
    auto v = ConfiguracaoDriver::NumeroSerie();
    if (!v) {
        serie.clear();
        return Erro(ErroECF::NaoConfigurada);
    }
    serie = *v;
    return Ok();
}

bool CQHConexaoImpressoraSimulada::ExisteRegistryPAF_NumeroSerie() {
    return ConfiguracaoDriver::PAF_NumeroSerie().has_value();
}

bool CQHConexaoImpressoraSimulada::SetRegistyPAF_NumeroSerie(const std::string& serie) {
    return ConfiguracaoDriver::GravaPAF_NumeroSerie(serie) ? Ok()
                                                           : Erro(ErroECF::FalhaConfiguracao);
}

// False means either that no serial number is stored or that it differs;
// ExisteRegistryPAF_NumeroSerie tells the two apart. Neither method changes ultimoErro_.
bool CQHConexaoImpressoraSimulada::ComparaRegistryPAF_NumeroSerie(const std::string& serie) {
    auto v = ConfiguracaoDriver::PAF_NumeroSerie();
    return v && F::IguaisSemCaixa(*v, serie);
}

bool CQHConexaoImpressoraSimulada::SetRegistryPAF_GT(CY gt) {
    return ConfiguracaoDriver::GravaPAF_GT(gt) ? Ok() : Erro(ErroECF::FalhaConfiguracao);
}

bool CQHConexaoImpressoraSimulada::ComparaRegistryPAF_GT(CY gt) {
    auto v = ConfiguracaoDriver::PAF_GT();
    // CY holds the amount as an integer count of ten-thousandths, so 12.34 is 123400. Comparing
    // int64 is exact, with no rounding tolerance.
    return v && v->int64 == gt.int64;
}

bool CQHConexaoImpressoraSimulada::GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao) {
    return ConfiguracaoDriver::LeConfiguracao(configuracao) ? Ok()
                                                            : Erro(ErroECF::FalhaConfiguracao);
}

bool CQHConexaoImpressoraSimulada::SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA configuracao) {
    return ConfiguracaoDriver::GravaConfiguracao(configuracao) ? Ok()
                                                               : Erro(ErroECF::FalhaConfiguracao);
}

// Identity, totals, counters.

bool CQHConexaoImpressoraSimulada::VerificarImpressoraLigada() {
    // The lambda does nothing, because the answer comes from the steps Executa takes around it.
    // False can therefore also mean a failed lock, load or save or an injected fault; ultimoErro_
    // holds which.
    return Executa("VerificarImpressoraLigada", [](ImpressoraFiscal&, SaidaECF&) { return 0u; });
}

bool CQHConexaoImpressoraSimulada::NumeroSerie(std::string& serie) {
    return Executa("NumeroSerie", [&](ImpressoraFiscal& i, SaidaECF&) {
        // The argument is written only once the command runs, so a call refused earlier leaves the
        // caller's old text in place. Methods that reset their argument first do not have this
        // effect.
        serie = i.Estado().numeroSerie;
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::MarcaModeloTipoImpressora(std::string& marca,
                                                             std::string& modelo,
                                                             std::string& tipo) {
    return Executa("MarcaModeloTipoImpressora", [&](ImpressoraFiscal& i, SaidaECF&) {
        marca = i.Identidade().marca;
        modelo = i.Identidade().modelo;
        tipo = i.Identidade().tipo;
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::VersaoFirmware(std::string& versao) {
    return Executa("VersaoFirmware", [&](ImpressoraFiscal& i, SaidaECF&) {
        versao = i.Identidade().versao;
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Executa("DataHoraSoftwareBasico", [&](ImpressoraFiscal& i, SaidaECF&) {
        dataHora = ParDataHora(i.Estado().dataSoftwareBasico, i.Estado().horaSoftwareBasico);
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::IndicadorMFAdicional(char& indicador) {
    return Executa("IndicadorMFAdicional", [&](ImpressoraFiscal&, SaidaECF&) {
        indicador = ' ';
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::NumeroCaixa(unsigned long& numero) {
    return Executa("NumeroCaixa", [&](ImpressoraFiscal& i, SaidaECF&) {
        numero = i.Estado().numeroCaixa;
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::NumeroLoja(unsigned long& numero) {
    return Executa("NumeroLoja", [&](ImpressoraFiscal& i, SaidaECF&) {
        numero = i.Estado().numeroLoja;
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::VerificaModoOperacao(char& modo) {
    return Executa("VerificaModoOperacao", [&](ImpressoraFiscal& i, SaidaECF&) {
        modo = i.Estado().modo;
        return 0u;
    });
}

// Builds a reader for one amount. The method name, turned into text by #Nome, is also the
// operation name, so faults and delays can be aimed at each reader. The expression is evaluated
// with e as the loaded state, and the amount is zeroed first so that a refused call does not leave
// an old value.
#define VB_LEITURA_CY(Nome, expressao)                              \
    bool CQHConexaoImpressoraSimulada::Nome(CY& valor) {            \
        valor = {};                                                 \
        return Executa(#Nome, [&](ImpressoraFiscal& i, SaidaECF&) { \
            const EstadoECF& e = i.Estado();                        \
            valor = (expressao);                                    \
            return 0u;                                              \
        });                                                         \
    }

// Discounts and cancellations are kept in two slots and reported as one sum of the raw CY
// integers: 1.50 and 0.50 are 15000 + 5000 = 20000, which is 2.00.
VB_LEITURA_CY(GrandeTotal, e.tot.grandeTotal)
VB_LEITURA_CY(VendaBruta, e.tot.vendaBruta)
VB_LEITURA_CY(GetDescontos, Cy(e.tot.desconto[0].int64 + e.tot.desconto[1].int64))
VB_LEITURA_CY(GetCancelamentos, Cy(e.tot.cancelamento[0].int64 + e.tot.cancelamento[1].int64))
#undef VB_LEITURA_CY

#define VB_CONTADOR(Nome, campo)                                     \
    bool CQHConexaoImpressoraSimulada::Nome(unsigned long& numero) { \
        numero = 0;                                                  \
        return Executa(#Nome, [&](ImpressoraFiscal& i, SaidaECF&) {  \
            numero = i.Estado().campo;                               \
            return 0u;                                               \
        });                                                          \
    }

VB_CONTADOR(NumeroOrdemOperacao, coo)
VB_CONTADOR(NumeroCupomFiscal, ccf)
VB_CONTADOR(NumeroOperacoesNaoFiscais, gnf)
VB_CONTADOR(NumeroComprovanteCredito, cdc)
VB_CONTADOR(NumeroIntervencoesTecnicas, cro)
VB_CONTADOR(NumeroRelatoriosGerenciais, grg)
VB_CONTADOR(NumeroReducoesZ, crz)
#undef VB_CONTADOR

// Dates.

bool CQHConexaoImpressoraSimulada::DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Executa("DataHoraAtualImpressora", [&](ImpressoraFiscal& i, SaidaECF&) {
        dataHora = ParDataHora(i.Data(), i.Hora());
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Executa("DataUltimoMovimento", [&](ImpressoraFiscal& i, SaidaECF&) {
        // Only a date is stored for the movement, so the time half of the pair is set to 0, which
        // should not be read as midnight.
        dataHora = ParDataHora(i.Estado().dataMovimento, 0);
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Executa("DataMovimentoUltimaRDZ", [&](ImpressoraFiscal& i, SaidaECF&) {
        dataHora = ParDataHora(i.Estado().dataUltimaRZ, 0);
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora) {
    dataHora = {};
    return Executa("DataHoraUltimaReducaoZ", [&](ImpressoraFiscal& i, SaidaECF&) {
        dataHora = ParDataHora(i.Estado().dataEmissaoUltimaRZ, i.Estado().horaEmissaoUltimaRZ);
        return 0u;
    });
}

// State.

bool CQHConexaoImpressoraSimulada::VerificaEstadoImpressora(
    REG_VBDRIVER_STATUS_IMPRESSORA& status) {
    status = {};
    return Executa("VerificaEstadoImpressora", [&](ImpressoraFiscal& i, SaidaECF&) {
        i.Status(status);
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status) {
    status = {};
    // Gives the same data as VerificaEstadoImpressora, but under its own operation name, so a
    // fault or delay can hit one of them and not the other.
    return Executa("FlagsFiscais", [&](ImpressoraFiscal& i, SaidaECF&) {
        i.Status(status);
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::VerificaFimPapel() {
    // True means there is paper. The value 2 turns into the error SemPapel and so into false;
    // other values of papel pass.
    return Executa("VerificaFimPapel", [](ImpressoraFiscal& i, SaidaECF&) {
        return i.Estado().papel == 2 ? ErroECF::SemPapel : 0u;
    });
}

// Phases 1 and 2 count as open, the same test GeraArquivo uses to refuse work. False also covers a
// command that failed, so a caller that must be sure no coupon is open has to look at ultimoErro_
// as well.
bool CQHConexaoImpressoraSimulada::ExisteCupomFiscalAberto() {
    bool aberto = false;
    bool ok = Executa("ExisteCupomFiscalAberto", [&](ImpressoraFiscal& i, SaidaECF&) {
        aberto = i.Estado().cupom.fase == 1 || i.Estado().cupom.fase == 2;
        return 0u;
    });
    return ok && aberto;
}

bool CQHConexaoImpressoraSimulada::VerificaEstadoGaveta(bool& aberta) {
    aberta = false;
    return Executa("VerificaEstadoGaveta", [&](ImpressoraFiscal& i, SaidaECF&) {
        aberta = i.GavetaAberta();
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::AcionaGaveta() {
    return Executa("AcionaGaveta", [](ImpressoraFiscal& i, SaidaECF&) { return i.AcionaGaveta(); });
}

// Coupon.

bool CQHConexaoImpressoraSimulada::AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) {
    // CupomFiscalECF is created for this one call and then dropped. The progress of a coupon lives
    // in EstadoECF, which Executa saves, so the next command picks it up from there. Capturing the
    // arguments by reference works because Executa runs the lambda before it returns.
    return Executa("AbrirCupom",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return CupomFiscalECF(i).Abrir(cupom); });
}

bool CQHConexaoImpressoraSimulada::VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM item) {
    return Executa("VenderItem", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).VenderItem(item);
    });
}

bool CQHConexaoImpressoraSimulada::AcrescimoDescontoItem(
    REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto) {
    return Executa("AcrescimoDescontoItem", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).DescontoItem(desconto);
    });
}

bool CQHConexaoImpressoraSimulada::SubTotal(CY& valor) {
    valor = {};
    return Executa("SubTotal", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).SubTotal(valor);
    });
}

bool CQHConexaoImpressoraSimulada::GetValorPagoCupomAberto(CY& valor) {
    valor = {};
    return Executa("GetValorPagoCupomAberto", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).ValorPago(valor);
    });
}

bool CQHConexaoImpressoraSimulada::FecharCupom(REG_VBDRIVER_CUPOM_FISCAL cupom,
                                               REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO pagamentos,
                                               const std::string& texto) {
    return Executa("FecharCupom", [&](ImpressoraFiscal& i, SaidaECF& s) {
        // Passes on the same SaidaECF that Executa afterwards checks for confirmar and hands to
        // Confirma together with the state.
        return CupomFiscalECF(i).Fechar(cupom, pagamentos, texto, s);
    });
}

bool CQHConexaoImpressoraSimulada::CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) {
    return Executa("CancelarCupom", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).Cancelar(cupom);
    });
}

bool CQHConexaoImpressoraSimulada::CancelarItem(unsigned long numeroItem) {
    return Executa("CancelarItem", [&](ImpressoraFiscal& i, SaidaECF&) {
        return CupomFiscalECF(i).CancelarItem(static_cast<uint32_t>(numeroItem));
    });
}

// Linked vouchers, reports, cheques.

bool CQHConexaoImpressoraSimulada::AbrirComprovanteNaoFiscalVinculado(
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante, const std::string& texto) {
    return Executa("AbrirComprovanteNaoFiscalVinculado", [&](ImpressoraFiscal& i, SaidaECF&) {
        return i.AbrirVinculado(comprovante, texto);
    });
}

bool CQHConexaoImpressoraSimulada::UsaComprovanteNaoFiscalVinculadoTEF(const std::string& texto) {
    return Executa("UsaComprovanteNaoFiscalVinculadoTEF",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.UsaVinculado(texto); });
}

// Closing needs only the text, because which voucher is open is known from the printer's state and
// not from the argument.
bool CQHConexaoImpressoraSimulada::FecharComprovanteNaoFiscalVinculado(
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante, const std::string& texto) {
    (void)comprovante;
    return Executa("FecharComprovanteNaoFiscalVinculado",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.FecharVinculado(texto); });
}

bool CQHConexaoImpressoraSimulada::AbrirRelatorioGerencial(unsigned short indice) {
    return Executa("AbrirRelatorioGerencial",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.AbrirRelatorio(indice); });
}

bool CQHConexaoImpressoraSimulada::UsaRelatorioGerencial(const std::string& texto,
                                                         unsigned short indice,
                                                         bool abrirSeFechado) {
    return Executa("UsaRelatorioGerencial", [&](ImpressoraFiscal& i, SaidaECF&) {
        return i.UsaRelatorio(texto, indice, abrirSeFechado);
    });
}

bool CQHConexaoImpressoraSimulada::FecharRelatorioGerencial() {
    // Uses the general document close, so what may be closed here is decided by FecharDocumento
    // and not by a check for a report.
    return Executa("FecharRelatorioGerencial",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.FecharDocumento(); });
}

bool CQHConexaoImpressoraSimulada::VerificaRelatoriosGerenciais(
    REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista) {
    lista = {};
    return Executa("VerificaRelatoriosGerenciais", [&](ImpressoraFiscal& i, SaidaECF&) {
        const auto& r = i.Estado().tot.relatorios;
        lista.Quantidade = static_cast<uint32_t>(r.size());
        // The array is handed to the caller through lista.Lista, and this class keeps no pointer
        // to it. An empty list gives a null pointer with Quantidade 0. The trailing () sets all
        // fields to zero before they are filled.
        lista.Lista = r.empty() ? nullptr : new REG_VBDRIVER_RELATORIO_GERENCIAL[r.size()]();
        for (size_t n = 0; n < r.size(); ++n) {
            // Indexes given to callers start at 1, while the vector starts at 0: the first report,
            // n = 0, gets Indice 1.
            lista.Lista[n].Indice = static_cast<uint16_t>(n + 1);
            // The size passed leaves out the last byte, which keeps its zero and ends the text
            // even when the name fills the field.
            F::Copia(lista.Lista[n].Nome, sizeof lista.Lista[n].Nome - 1, r[n].nome);
        }
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE cheque) {
    return Executa("ImprimeCheque",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.ImprimeCheque(cheque); });
}

// The day.

bool CQHConexaoImpressoraSimulada::AberturaDoDia(CY valor, const std::string& formaPagamento) {
    return Executa("AberturaDoDia", [&](ImpressoraFiscal& i, SaidaECF&) {
        return i.AberturaDoDia(valor, formaPagamento);
    });
}

bool CQHConexaoImpressoraSimulada::FechamentoDoDia() {
    return Executa("FechamentoDoDia",
                   [](ImpressoraFiscal& i, SaidaECF&) { return i.FechamentoDoDia(); });
}

bool CQHConexaoImpressoraSimulada::EfetuaSuprimento(CY valor, const std::string& formaPagamento,
                                                    const std::string& texto) {
    return Executa("EfetuaSuprimento", [&](ImpressoraFiscal& i, SaidaECF&) {
        return i.Suprimento(valor, formaPagamento, texto);
    });
}

bool CQHConexaoImpressoraSimulada::EfetuaSangria(CY valor, const std::string& texto) {
    return Executa("EfetuaSangria",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.Sangria(valor, texto); });
}

bool CQHConexaoImpressoraSimulada::LeituraX() {
    return Executa("LeituraX", [](ImpressoraFiscal& i, SaidaECF&) { return i.LeituraX(); });
}

bool CQHConexaoImpressoraSimulada::ImprimirLMF(unsigned long inicio, unsigned long fim,
                                               unsigned char porCRZ, bool simplificada) {
    return Executa("ImprimirLMF", [&](ImpressoraFiscal& i, SaidaECF&) {
        // Only the exact value 1 selects the range by CRZ; 0, 2 or anything else is passed on as
        // false.
        return i.LeituraMemoriaFiscal(static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim),
                                      porCRZ == 1, simplificada);
    });
}

bool CQHConexaoImpressoraSimulada::DadosUltimaReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados) {
    dados = {};
    return Executa("DadosUltimaReducaoZ", [&](ImpressoraFiscal& i, SaidaECF&) {
        const auto& m = i.Estado().memoriaFiscal;
        // Calling back() on an empty vector is undefined, so a printer without any record must
        // leave here. The caller then gets SemReducaoZ and the zeroed structure.
        if (m.empty()) return ErroECF::SemReducaoZ;
        dados = m.back().z;
        // The suffix matters: the lambda's return type is deduced, and a plain 0 would be an int
        // and clash with the unsigned error constant returned above.
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::ProgramaHorarioVerao(bool ligar) {
    return Executa("ProgramaHorarioVerao",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.ProgramaHorarioVerao(ligar); });
}

// Programming.

bool CQHConexaoImpressoraSimulada::VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista) {
    lista = {};
    return Executa("VerificaAliquotas", [&](ImpressoraFiscal& i, SaidaECF&) {
        const auto& a = i.Estado().tot.aliquotas;
        lista.Quantidade = static_cast<uint16_t>(a.size());
        lista.Lista = a.empty() ? nullptr : new REG_VBDRIVER_ALIQUOTA[a.size()]();
        for (size_t n = 0; n < a.size(); ++n) {
            lista.Lista[n].Aliquota = a[n].aliquota;
            // The code uses the full width of its field with no byte kept for a terminator, unlike
            // the names in the other lists. Readers must go by the field size, as
            // ProgramaAliquotas does.
            F::Copia(lista.Lista[n].Codigo, sizeof lista.Lista[n].Codigo, a[n].codigo);
            lista.Lista[n].ISSQN = a[n].issqn ? 1 : 0;
        }
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS lista) {
    std::vector<AliquotaECF> novas;
    // Refused before Executa, so a bad argument neither loads the state nor uses up a fault
    // countdown. A null pointer with Quantidade 0 is accepted and gives an empty list.
    if (lista.Quantidade > 0 && lista.Lista == nullptr) return Erro(ErroECF::ValorInvalido);
    for (uint16_t n = 0; n < lista.Quantidade; ++n) {
        AliquotaECF a;
        a.aliquota = lista.Lista[n].Aliquota;
        a.codigo = F::Campo(lista.Lista[n].Codigo, sizeof lista.Lista[n].Codigo);
        a.issqn = lista.Lista[n].ISSQN != 0;
        novas.push_back(a);
    }
    return Executa("ProgramaAliquotas",
                   [&](ImpressoraFiscal& i, SaidaECF&) { return i.ProgramaAliquotas(novas); });
}

bool CQHConexaoImpressoraSimulada::VerificarFormasPagamentoMFD(
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista) {
    lista = {};
    return Executa("VerificarFormasPagamentoMFD", [&](ImpressoraFiscal& i, SaidaECF&) {
        const auto& f = i.Estado().tot.formas;
        lista.Quantidade = static_cast<uint32_t>(f.size());
        lista.Lista = f.empty() ? nullptr : new REG_VBDRIVER_FORMA_PAGAMENTO[f.size()]();
        for (size_t n = 0; n < f.size(); ++n) {
            // Payment methods are numbered from 1 in the order they are stored, so the third
            // entry, n = 2, is reported as 3.
            lista.Lista[n].Indice = static_cast<uint16_t>(n + 1);
            lista.Lista[n].Vinculado = f[n].vinculado ? 1 : 0;
            lista.Lista[n].ValorAcumulado = f[n].total;
            F::Copia(lista.Lista[n].Nome, sizeof lista.Lista[n].Nome - 1, f[n].nome);
        }
        return 0u;
    });
}

bool CQHConexaoImpressoraSimulada::ProgramaFormaPagamento(const std::string& nome, bool vinculado) {
    return Executa("ProgramaFormaPagamento", [&](ImpressoraFiscal& i, SaidaECF&) {
        return i.ProgramaFormaPagamento(nome, vinculado);
    });
}

// Answers from constants without going through Executa, so it works with no printer instantiated
// and leaves ultimoErro_ alone. An unknown tipo gives 0.
unsigned short CQHConexaoImpressoraSimulada::GetTamanhoInformacaoImpressora(unsigned char tipo) {
    switch (tipo) {
        case 1:
            return TotalizadoresECF::kTamanhoNomeForma;
        case 2:
            return TotalizadoresECF::kTamanhoNomeRelatorio;
        case 3:
            return TotalizadoresECF::kTamanhoCodigoAliquota;
        case 4:
            return 150;
        default:
            return 0;
    }
}

// Printer-side files.

bool CQHConexaoImpressoraSimulada::GeraArquivo(const char* operacao, const std::string& nome,
                                               const Gerador& gerador, std::string& arquivo) {
    // The path is returned only on full success. It is built in destino first, because the save
    // that follows the lambda can still fail after the file has been written; arquivo then stays
    // empty.
    arquivo.clear();
    std::string destino;
    bool ok = Executa(operacao, [&](ImpressoraFiscal& i, SaidaECF&) {
        const EstadoECF& e = i.Estado();
        // Files are refused while a coupon is in phase 1 or 2, before the stored documents are
        // read.
        if (e.cupom.fase == 1 || e.cupom.fase == 2) return ErroECF::CupomAberto;
        std::vector<DocumentoMFD> documentos;
        // Read inside the command, under the lock Executa holds, so that the documents and the
        // state e belong to the same moment.
        if (!armazem_->LeMFD(documentos)) return ErroECF::EstadoCorrompido;
        ArquivosFiscaisECF arquivos(e, i.Identidade(), documentos, i.Data(), i.Hora());
        std::string conteudo = gerador(arquivos);
        if (!ArquivosSimulador::CriaPasta(armazem_->PastaArquivos())) return ErroECF::FalhaArquivo;
        // The file goes to the store's own folder, whatever path control the caller gave to the
        // public method.
        destino = armazem_->PastaArquivos() + "/" + nome;
        if (!ArquivosSimulador::GravaAtomico(destino, conteudo)) return ErroECF::FalhaArquivo;
        return 0u;
    });
    if (ok) arquivo = destino;
    return ok;
}

// For series ABC and the range 20240101 to 20240131, type TDM with ".txt" gives
// TDM_ABC_20240101_20240131.txt. The same request therefore always leads to the same path.
std::string CQHConexaoImpressoraSimulada::NomeArquivo(const char* tipo, unsigned long inicio,
                                                      unsigned long fim,
                                                      const char* extensao) const {
    // The name is built before Executa has checked for a store, so a null armazem_ must be
    // survived here; Executa then reports NaoInstanciada and the name is not used.
    std::string serie = armazem_ ? armazem_->Serie() : std::string();
    return std::string(tipo) + "_" + serie + "_" + std::to_string(inicio) + "_" +
           std::to_string(fim) + extensao;
}

bool CQHConexaoImpressoraSimulada::GerarArquivoTDMCotepe(const CQHControlePathECF&,
                                                         std::string& arquivo, unsigned long inicio,
                                                         unsigned long fim, unsigned char) {
    // Both ends must be valid dates and in order; a range of a single day, with inicio equal to
    // fim, is allowed. The check comes before Executa, so a bad range does not reach the printer.
    if (!F::DataValida(static_cast<uint32_t>(inicio)) ||
        !F::DataValida(static_cast<uint32_t>(fim)) || inicio > fim) {
        return Erro(ErroECF::ValorInvalido);
    }
    return GeraArquivo(
        "GerarArquivoTDMCotepe", NomeArquivo("TDM", inicio, fim, ".txt"),
        [&](const ArquivosFiscaisECF& a) {
            return a.TDMCotepe(static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim));
        },
        arquivo);
}

bool CQHConexaoImpressoraSimulada::GerarArquivoLMFBinarioTotal(const CQHControlePathECF&,
                                                               std::string& arquivo) {
    // A complete dump has no range, so 0 and 0 stand in its place in the file name and each new
    // dump for the same series has the same path.
    return GeraArquivo(
        "GerarArquivoLMFBinarioTotal", NomeArquivo("LMF", 0, 0, ".bin"),
        [](const ArquivosFiscaisECF& a) { return a.LMFBinario(); }, arquivo);
}

bool CQHConexaoImpressoraSimulada::GerarArquivoLMFCotepe(const CQHControlePathECF&,
                                                         std::string& arquivo, unsigned long inicio,
                                                         unsigned long fim, unsigned char,
                                                         bool porCRZ) {
    // With porCRZ the limits are counter numbers, so the date check is skipped and only their
    // order is tested: 5 to 12 passes. Without it the same pair is judged as dates.
    if (inicio > fim || (!porCRZ && (!F::DataValida(static_cast<uint32_t>(inicio)) ||
                                     !F::DataValida(static_cast<uint32_t>(fim))))) {
        return Erro(ErroECF::ValorInvalido);
    }
    return GeraArquivo(
        "GerarArquivoLMFCotepe", NomeArquivo("LMF", inicio, fim, ".txt"),
        [&](const ArquivosFiscaisECF& a) {
            return a.LMFCotepe(static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim), porCRZ);
        },
        arquivo);
}

bool CQHConexaoImpressoraSimulada::GerarArquivoMFDBinarioTotal(const CQHControlePathECF&,
                                                               std::string& arquivo) {
    return GeraArquivo(
        "GerarArquivoMFDBinarioTotal", NomeArquivo("MFD", 0, 0, ".bin"),
        [](const ArquivosFiscaisECF& a) { return a.MFDBinario(); }, arquivo);
}

bool CQHConexaoImpressoraSimulada::GerarArquivoMFDCotepe(const CQHControlePathECF&,
                                                         std::string& arquivo, unsigned long inicio,
                                                         unsigned long fim, unsigned char) {
    if (!F::DataValida(static_cast<uint32_t>(inicio)) ||
        !F::DataValida(static_cast<uint32_t>(fim)) || inicio > fim) {
        return Erro(ErroECF::ValorInvalido);
    }
    return GeraArquivo(
        "GerarArquivoMFDCotepe", NomeArquivo("MFD", inicio, fim, ".txt"),
        [&](const ArquivosFiscaisECF& a) {
            return a.MFDCotepe(static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim));
        },
        arquivo);
}

bool CQHConexaoImpressoraSimulada::GerarArquivoMFDEspelho(const CQHControlePathECF&,
                                                          std::string& arquivo,
                                                          unsigned long inicio, unsigned long fim,
                                                          unsigned char tipo) {
    // Type 2 takes the limits as COO numbers and type 0 as dates; other types, 1 included, are
    // refused with ValorInvalido. The date check applies to type 0 only, while the order of the
    // limits is checked for both.
    bool porCOO = tipo == 2;
    if ((tipo != 0 && tipo != 2) || inicio > fim ||
        (!porCOO && (!F::DataValida(static_cast<uint32_t>(inicio)) ||
                     !F::DataValida(static_cast<uint32_t>(fim))))) {
        return Erro(ErroECF::ValorInvalido);
    }
    return GeraArquivo(
        "GerarArquivoMFDEspelho", NomeArquivo("ESPELHO", inicio, fim, ".txt"),
        [&](const ArquivosFiscaisECF& a) {
            return a.Espelho(static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim), porCOO);
        },
        arquivo);
}
