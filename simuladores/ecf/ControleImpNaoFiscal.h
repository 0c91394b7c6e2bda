#pragma once
// Test and demo control of the simulated non-fiscal printer: switch it off,
// take its paper, refuse its port or driver, fail a send part-way through a
// ticket, and see or shut its drawer. Holds for the whole process.

class ControleImpNaoFiscal {
public:
    static void DefineDesligada(bool desligada);
    static void DefineSemPapel(bool semPapel);
    static void DefineFalhaPorta(bool falha);
    static void DefineFalhaDriver(bool falha);
    // The next 'envios' texts print, every later one fails; -1 never fails.
    static void DefineFalhaEnvioApos(int envios);

    static bool Desligada();
    static bool SemPapel();
    static bool FalhaPorta();
    static bool FalhaDriver();
    // Counts one send; false when this one must fail.
    static bool ConsomeEnvio();

    static bool GavetaAberta();
    static void AbreGaveta();
    static void FechaGaveta();

    // Printer on, paper in, no failures, drawer shut.
    static void Restaura();
};
